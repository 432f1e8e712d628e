/*
 * Builds a multipart form from the host description and the report members and posts it without
 * waiting for the answer. Send and SendCrashReport both start from BuildFieldNames and
 * BuildFieldValues, two lists paired by position, and both end in Post. The answer arrives later
 * in OnReplyFinished, which clears the lists and emits SendDataFinished. The report members keep
 * their values between sends, so a description set beforehand goes into the next SendReport.
 */
#include "ui/startup/SendDefaultDataToServer.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ServiceAddress.h"
#include "ui/startup/SystemInformation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtNetwork/QHttpMultiPart>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>

namespace Velira {

namespace detail_report_sender {

// The name goes between the quotes of the header as it is, so it must hold no quote or line break.
// The value travels in the body and may hold either.
QHttpPart FieldPart(const QString& name, const QString& value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QString(QStringLiteral("form-data; name=\"") + name + QLatin1Char('"')));
    part.setBody(value.toUtf8());
    return part;
}

} // namespace detail_report_sender

// The system information is held by reference and must outlive this object. One connection to the
// manager serves the replies of every send.
SendDefaultDataToServer::SendDefaultDataToServer(const SystemInformation& information, QObject* parent)
    : QObject(parent), information(information), manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::finished, this, &SendDefaultDataToServer::OnReplyFinished);
}

SendDefaultDataToServer::~SendDefaultDataToServer() = default;

bool SendDefaultDataToServer::SendReport(const QString& reportMessage, bool applicationReport, bool userAgreed,
                                         const QString& code, const QString& attachment)
{
    message = reportMessage;
    isApplicationReport = applicationReport;
    isOk = userAgreed;
    errorCode = code;
    attachmentPath = attachment;
    return Send();
}

// Empties the texts and the attachment path so that nothing of an earlier report travels along.
// OnReplyFinished opens the page only with openReplyUrl and isApplicationReport both set.
bool SendDefaultDataToServer::SendFeedbackRequest()
{
    openReplyUrl = true;
    isApplicationReport = true;
    isOk = true;
    message.clear();
    errorCode.clear();
    attachmentPath.clear();
    description.clear();
    return Send();
}

QString SendDefaultDataToServer::WithHomeAsTilde(const QString& text)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    // With "/" as the home folder the pattern would match ordinary slashes: "/tmp/" would become
    // "/tmp~".
    if (home.isEmpty() || home == QLatin1String("/"))
        return text;
    // The home folder where a path starts with it: followed by "/" or by the end of the path.
    QRegularExpression pattern(QRegularExpression::escape(home) + QStringLiteral("(?=/|$|[\\s\"',;)])"));
    QString shown = text;
    // The lookahead takes no characters, so the separator stays. For a home of /home/user,
    // "/home/user/a.txt" becomes "~/a.txt", while "/home/user2/a.txt" is left as it is.
    shown.replace(pattern, QStringLiteral("~"));
    return shown;
}

// The order must match BuildFieldValues entry for entry. Send compares only the lengths, so two
// swapped entries would go out under each other's names unnoticed.
QStringList SendDefaultDataToServer::BuildFieldNames() const
{
    return {QStringLiteral("ProductID"),
            QStringLiteral("ProductFullName"),
            QStringLiteral("OSType"),
            QStringLiteral("OSName"),
            QStringLiteral("Language"),
            QStringLiteral("LanguageName"),
            QStringLiteral("ProcessBitType"),
            QStringLiteral("ProcessBitName"),
            QStringLiteral("Version"),
            QStringLiteral("GraphicCardModelName"),
            QStringLiteral("MemorySize"),
            QStringLiteral("Resolution"),
            QStringLiteral("MacModelName"),
            QStringLiteral("CPU"),
            QStringLiteral("ErrorCode"),
            QStringLiteral("ErrorMessage"),
            QStringLiteral("Section"),
            QStringLiteral("Contents"),
            QStringLiteral("IsOk")};
}

QStringList SendDefaultDataToServer::BuildFieldValues() const
{
    const VersionInfo& version = GetVersionInfo();
    // An application report is VD-APP whatever its code. Otherwise a code that starts with "E"
    // makes it VD-CRASH, and any other code, an empty one included, leaves VD-WARNING.
    QString section = QStringLiteral("VD-WARNING");
    if (isApplicationReport)
        section = QStringLiteral("VD-APP");
    else if (errorCode.startsWith(QLatin1Char('E')))
        section = QStringLiteral("VD-CRASH");
    QStringList values = {QString::number(information.productId),
                          version.GetProductFullName(),
                          QString::number(information.osType),
                          information.GetOsName(),
                          QString::number(information.language),
                          information.GetLanguageName(),
                          QString::number(information.processBit),
                          information.GetProcessBitName(),
                          version.GetVersionString(),
                          information.graphicCardModelName,
                          information.memorySize,
                          information.resolution,
                          information.macModelName,
                          information.cpuName,
                          errorCode,
                          message,
                          section,
                          description,
                          isOk ? QStringLiteral("1") : QStringLiteral("0")};
    // Runs over the finished list, so message and description are covered as well, while the
    // members keep their full paths.
    for (QString& value : values)
        value = WithHomeAsTilde(value);
    return values;
}

// Reads only the attachment's first line and leaves the description alone unless that line holds
// both "filePath" and "line". For example, "filePath=/src/a.cpp,line=12" with no line end puts
// "a.cpp 12, " and a line break in front.
void SendDefaultDataToServer::PrefixAssertionLocation()
{
    if (attachmentPath.isEmpty())
        return;
    QFile file(attachmentPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString line = QString::fromUtf8(file.readLine());
    if (line.isEmpty() || !line.contains(QLatin1String("filePath")) || !line.contains(QLatin1String("line")))
        return;
    const QStringList pieces = line.split(QLatin1Char(','));
    const QString& last = pieces.last();
    // Without an equals sign in the last piece the number stays empty, and the file name still
    // goes in front.
    const qsizetype equals = last.indexOf(QLatin1Char('='));
    const QString number = equals >= 0 ? last.mid(equals + 1) : QString();
    // The source path is written with the separators of the platform it was built on.
    const QString source = pieces.first().split(QRegularExpression(QStringLiteral("[\\\\/]"))).last();
    description = source + QLatin1Char(' ') + number + QStringLiteral(", \n") + description;
}

// "C:\logs\my report.dmp" goes up as "myreport.dmp". A name with nothing kept before its first
// dot, such as "---.dmp", becomes "Crash_Report.dmp", and "dump", which has no dot, becomes
// "Crash_Report.dump".
QString SendDefaultDataToServer::CleanedFileName(const QString& path)
{
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a slash lastIndexOf gives -1, so the cut starts at 0 and keeps the whole name.
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    QString kept;
    for (const QChar c : name) {
        // Plain ASCII ranges are compared, so accented and other non-Latin letters are dropped, as
        // are quotes, which would end the file name early in the form header.
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('_'))
            kept += c;
    }
    const QStringList pieces = kept.split(QLatin1Char('.'));
    if (pieces.size() >= 2 && !pieces.first().isEmpty())
        return kept;
    return QStringLiteral("Crash_Report.") + pieces.last();
}

bool SendDefaultDataToServer::Send()
{
    // Changes the description member itself, so it has to come before BuildFieldValues copies that
    // member into the list.
    PrefixAssertionLocation();
    fieldNames = BuildFieldNames();
    fieldValues = BuildFieldValues();
    // Post walks the names and takes the value at the same index, so a shorter value list would be
    // read past its end.
    if (fieldNames.size() != fieldValues.size())
        return false;
    return Post(fieldNames, fieldValues, QStringLiteral("file"), attachmentPath);
}

// The crash values are written over a copy of the fields, so message, errorCode and description
// keep what they held. The file sent is reportPath, not attachmentPath.
bool SendDefaultDataToServer::SendCrashReport(const QString& reportPath)
{
    isApplicationReport = false;
    // The user's yes at the next start lets the report go; it is no "Report and Quit" of a
    // problem box, which is all IsOk tells the service.
    isOk = false;
    openReplyUrl = false;
    // The crash's own values; everything else as in every report.
    QMap<QString, QString> fields;
    const QStringList names = BuildFieldNames();
    const QStringList values = BuildFieldValues();
    for (qsizetype i = 0; i < names.size(); ++i)
        fields.insert(names[i], values[i]);
    fields[QStringLiteral("Version")] = QStringLiteral("%1.%2.%3.%4")
                                            .arg(ProgramVersion::Major)
                                            .arg(ProgramVersion::Minor)
                                            .arg(ProgramVersion::Patch)
                                            .arg(ProgramVersion::Build);
    fields[QStringLiteral("ErrorCode")] = QStringLiteral("E11000");
    fields[QStringLiteral("ErrorMessage")] = QStringLiteral("Empty Error Message");
    fields[QStringLiteral("Section")] = QStringLiteral("VD-CRASH");
    fields[QStringLiteral("Contents")] = QString();
    fields[QStringLiteral("IsOk")] = QStringLiteral("0");
    // QMap hands out keys and values in the same key order, so the two lists stay paired although
    // the order differs from that of Send.
    return Post(fields.keys(), fields.values(), QLatin1String(kCrashFileField), reportPath);
}

bool SendDefaultDataToServer::Post(const QStringList& names, const QStringList& values, const QString& fileField,
                                   const QString& filePath)
{
    // Cleared first, so that GetFailure never shows the reason of an earlier send.
    failure.clear();
    const QString address = GetErrorLogUrl();
    if (address.isEmpty()) {
        failure = tr("No web service is set up to receive reports.");
        return false;
    }
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (qsizetype i = 0; i < names.size(); ++i)
        body->append(detail_report_sender::FieldPart(names[i], values[i]));
    if (!filePath.isEmpty()) {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly)) {
            failure = tr("The file %1 could not be read.").arg(WithHomeAsTilde(filePath));
            // The body has no parent until the request is posted, so this early return has to
            // delete it by hand.
            delete body;
            return false;
        }
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QString(QStringLiteral("form-data; name=\"") + fileField + QStringLiteral("\"; filename=\"") +
                               CleanedFileName(filePath) + QLatin1Char('"')));
        // The whole file is read into memory, because the QFile closes at the end of this block,
        // before the upload runs.
        part.setBody(file.readAll());
        body->append(part);
    }
    QNetworkRequest request{QUrl(address)};
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
    // A redirect is followed only to the same scheme, host and port, so the service cannot pass
    // the request on to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = manager->post(request, body);
    // The upload reads from the body after Post has returned. As the reply's child it lives as
    // long as the reply, and goes with it.
    body->setParent(reply);
    return true;
}

void SendDefaultDataToServer::OnReplyFinished(QNetworkReply* reply)
{
    // Deletion waits for the event loop, because the reply is still read below and its signal is
    // still being handled.
    reply->deleteLater();
    const QString text = QString::fromUtf8(reply->readAll()).trimmed();
    if (openReplyUrl && isApplicationReport && !text.isEmpty() && reply->error() == QNetworkReply::NoError) {
        // The feedback page the user asked for with the feedback button; only a page of the service.
        const QUrl page(text);
        if (IsWebServiceUrl(page))
            QDesktopServices::openUrl(page);
        openReplyUrl = false;
    }
    fieldNames.clear();
    fieldValues.clear();
    // Comes for failed replies too, and after the lists are cleared: a slot that starts the next
    // send from here would otherwise have its new lists emptied.
    emit SendDataFinished();
}

SendDefaultDataToServer& GetSendDefaultDataToServer()
{
    // The application object owns the sender. The QPointer turns null when it is deleted, so a
    // later call makes a new one instead of returning a dangling reference.
    static QPointer<SendDefaultDataToServer> sender;
    if (sender.isNull())
        sender = new SendDefaultDataToServer(GetSystemInformation(), QCoreApplication::instance());
    return *sender;
}

} // namespace Velira
