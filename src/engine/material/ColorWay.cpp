/*
 * Keeps the ordered list of colorways, stores it as names plus the current index, and retakes the
 * thumbnails. A record holds neither thumbnails nor face sets, so colorways that were read start
 * with a null image and empty lists.
 */
#include "engine/material/ColorWay.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/IMaterialLibrary.h"

namespace Velira {

void ColorWay::WriteBinary(FILE* stream) const
{
    BinaryRecord::Write(stream, qint32(m_Coordinations.size()));
    for (const Coordination& colorway : m_Coordinations)
        WriteString(stream, colorway.m_Name);
    BinaryRecord::Write(stream, qint32(IMaterialLibrary::Get().GetCurrentColorwayIndex()));
}

bool ColorWay::ReadBinary(FILE* stream, unsigned int fileVersion, int& currentIndex)
{
    qint32 count = 0;
    if (!BinaryRecord::Read(stream, count))
        return false;
    // Every name takes at least its 4-byte length.
    if (count < 0 || !BinaryRecord::Fits(stream, quint64(count), 4))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        // The constructor sets m_Index to the length of the library's list at this moment. When
        // this object is that list and starts empty, three names get the indices 0, 1 and 2,
        // because each push comes before the next construction.
        Coordination colorway(QString(), QImage(), {}, {}, {}, {}, {});
        if (!ReadString(stream, colorway.m_Name))
            return false;
        m_Coordinations.push_back(colorway);
    }
    if (fileVersion >= 256) {
        qint32 current = 0;
        if (!BinaryRecord::Read(stream, current))
            return false;
        currentIndex = current;
    }
    return true;
}

void ColorWay::InsertColorway(int index, const Coordination& colorway)
{
    if (!vlAssert(index >= 0 && std::size_t(index) <= m_Coordinations.size(), __FILE__, __LINE__))
        return;
    m_Coordinations.insert(m_Coordinations.begin() + index, colorway);
}

void ColorWay::EraseColorway(int index)
{
    if (!vlAssert(index >= 0 && std::size_t(index) < m_Coordinations.size(), __FILE__, __LINE__))
        return;
    m_Coordinations.erase(m_Coordinations.begin() + index);
}

void ColorWay::RegenerateColorwayThumbnails()
{
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    if (mainFrame != nullptr)
        mainFrame->UpdateRenderQuality(false);
    IMaterialLibrary& library = IMaterialLibrary::Get();
    const int current = library.GetCurrentColorwayIndex();
    for (std::size_t i = 0; i < m_Coordinations.size(); ++i) {
        // The view shows the current colorway, so each one has to be made current before its
        // picture is grabbed.
        library.SetCurrentColorway(int(i), false, false);
        QImage image;
        if (mainFrame != nullptr)
            mainFrame->GrabFrameImage(image, false, true);
        // Without a main frame nothing is grabbed and the thumbnail becomes a null image.
        m_Coordinations[i].m_Image = image;
    }
    // The loop leaves the last colorway current, so the index from before is put back.
    library.SetCurrentColorway(current, false, false);
    if (mainFrame != nullptr)
        mainFrame->UpdateRenderQuality(true);
}

} // namespace Velira
