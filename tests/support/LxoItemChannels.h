#pragma once

// The channels of the items of one type in an LXO scene file, read with the program's own LXO
// reader, for the tests that check the values the program gives the renderer's scene.
#include "engine/renderlink/LxoReader.h"

#include <QtCore/QFile>
#include <QtCore/QString>

#include <map>
#include <vector>

namespace VeliraTest {

// Each item of the type, in file order, as its channels by name (floats and integers as floats,
// texts left out).
class LxoItemChannels : public Velira::LxoReader
{
public:
    LxoItemChannels(const QString& path, const QByteArray& type) : LxoReader(QFile::encodeName(path)), wanted(type)
    {
        if (HasFile())
            result = ReadFile();
    }

    std::vector<std::map<QByteArray, float>> items;
    std::uint32_t result = kNoFile;

protected:
    std::uint32_t ChunkFilter() override { return chunkId == "CHNM" ? 1 : 0; }
    std::uint32_t DispatchChunk(std::uint32_t answer) override
    {
        if (chunkId != "CHNM")
            return LxoReader::DispatchChunk(answer);
        std::uint32_t count = 0;
        if (ReadU4(count) != kOk)
            return kReadFailed;
        for (std::uint32_t i = 0; i < count && chunkBytesLeft != 0; ++i) {
            QByteArray name;
            if (ReadS0(name) != kOk)
                return kReadFailed;
            names.push_back(name);
        }
        return kOk;
    }
    std::uint32_t OnItemBegin(const QByteArray& type, const QByteArray&, std::uint32_t) override
    {
        inWanted = type == wanted;
        if (inWanted)
            items.emplace_back();
        return kOk;
    }
    std::uint32_t OnCHAN(std::uint32_t index, std::uint32_t type, std::uint32_t, const Velira::LxoValue& value) override
    {
        if (!inWanted || index >= names.size())
            return kOk;
        const std::uint32_t kind = type & ~0x20u;
        if (kind == 2 || kind == 0x12 || kind == 0x4E56)
            items.back()[names[index]] = value.real;
        else if (kind == 1 || kind == 0x11)
            items.back()[names[index]] = float(value.integer);
        return kOk;
    }

private:
    QByteArray wanted;
    std::vector<QByteArray> names;
    bool inWanted = false;
};

} // namespace VeliraTest
