#include "FuzzTarget.h"

#include "ui/startup/JSONParser.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace Velira;

namespace VeliraFuzz {

namespace WebRepliesTarget {
namespace {

const char* const kTarget = "web_replies";

// What the program reads of a reply: the texts of its keys.
QStringList VersionTexts(const QVariantMap& map)
{
    QStringList texts;
    for (const char* key :
         {"result_code", "result_message", "download_url", "download_message", "promotion_url", "emergency_url"})
        texts.push_back(map.value(QLatin1String(key)).toString());
    return texts;
}

QStringList NoticeTexts(const QVariantList& list)
{
    QStringList texts;
    for (const QVariant& entry : list) {
        const QVariantMap notice = entry.toMap();
        for (const char* key : {"category", "title", "URL", "RegDate", "MoreURL"})
            texts.push_back(notice.value(QLatin1String(key)).toString());
    }
    return texts;
}

// The web service's reply bodies as the request clients take them: the first byte picks the
// version check (an object) or the notices (an array), the rest is the body, read as UTF-8. What
// the program reads of an accepted reply stays the same through Qt's JSON writer and back.
bool Run(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return false;
    const bool notices = (data[0] & 1) != 0;
    const QString body = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    bool ok = false;
    bool againOk = false;
    if (notices) {
        const QVariantList list = JSONParser::ParseList(body, &ok);
        if (!ok)
            return false;
        const QString again = QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(list)).toJson());
        if (NoticeTexts(JSONParser::ParseList(again, &againOk)) != NoticeTexts(list) || !againOk)
            OracleFailed(kTarget, "an accepted notice list does not read back the same");
        return true;
    }
    const QVariantMap map = JSONParser::ParseMap(body, &ok);
    if (!ok)
        return false;
    const QString again = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson());
    if (VersionTexts(JSONParser::ParseMap(again, &againOk)) != VersionTexts(map) || !againOk)
        OracleFailed(kTarget, "an accepted version reply does not read back the same");
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // Replies as the web service makes them, written with Qt's JSON writer.
    QJsonObject version;
    version.insert(QStringLiteral("result_code"), QStringLiteral("2"));
    version.insert(QStringLiteral("result_message"), QStringLiteral("An update is ready."));
    version.insert(QStringLiteral("download_url"), QStringLiteral("https://service.example.org/download"));
    version.insert(QStringLiteral("download_message"), QStringLiteral("Version 2.4 is out."));
    version.insert(QStringLiteral("promotion_url"), QString());
    version.insert(QStringLiteral("emergency_url"), QString());
    seeds.push_back(QByteArray(1, '\0') + QJsonDocument(version).toJson());
    QJsonArray notices;
    for (int i = 0; i < 3; ++i) {
        QJsonObject notice;
        notice.insert(QStringLiteral("category"), QStringLiteral("news"));
        notice.insert(QStringLiteral("title"), QStringLiteral("Notice %1").arg(i));
        notice.insert(QStringLiteral("URL"), QStringLiteral("https://service.example.org/notice/%1").arg(i));
        notice.insert(QStringLiteral("RegDate"), QStringLiteral("2024-05-0%1").arg(i + 1));
        notice.insert(QStringLiteral("MoreURL"), QStringLiteral("https://service.example.org/notices"));
        notices.append(notice);
    }
    seeds.push_back(QByteArray(1, '\1') + QJsonDocument(notices).toJson(QJsonDocument::Compact));
    seeds.push_back(QByteArray(1, '\1') + QByteArray("[]"));
}

} // namespace
} // namespace WebRepliesTarget

const Target kWebReplies = {"web_replies", WebRepliesTarget::Run, WebRepliesTarget::WriteSeeds};

} // namespace VeliraFuzz
