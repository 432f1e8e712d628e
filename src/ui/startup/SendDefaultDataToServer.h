#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QNetworkAccessManager;
class QNetworkReply;

namespace Velira {

class SystemInformation;

// Posts problem reports, feedback requests and crash reports to the web service's error log as
// HTTPS multipart forms (default TLS configuration, certificate errors fatal). Every report carries
// the same named fields: what kind of report it is, the message and code, the user's description
// and the description of the host system. In every value the home folder is shown as "~". A file
// can go with a report, once, under a name made safe for the upload. A report is never sent twice.
class SendDefaultDataToServer : public QObject
{
    Q_OBJECT
public:
    // The multipart field of the file a crash report carries.
    static constexpr const char* kCrashFileField = "upload_file_minidump";

    explicit SendDefaultDataToServer(const SystemInformation& information, QObject* parent = nullptr);
    ~SendDefaultDataToServer() override;

    // Stores the five values and sends; the description is set beforehand.
    bool SendReport(const QString& reportMessage, bool applicationReport, bool userAgreed, const QString& code,
                    const QString& attachment);
    // Feedback request: asks the service for its feedback page, which then opens in the browser.
    bool SendFeedbackRequest();
    // Sends the report held by the members. False when nothing was sent: no web service is named,
    // or the attachment cannot be read (GetFailure says which); SendDataFinished then does not come.
    bool Send();
    // A crash report of the program's crash handler, with the user's consent: the report fields
    // with the crash's values in the order of their names, then the report file.
    bool SendCrashReport(const QString& reportPath);
    // Why the last send did not start, for the user; empty after a send that started.
    QString GetFailure() const { return failure; }

    // The names and values of the report fields, in the order they are sent.
    QStringList BuildFieldNames() const;
    QStringList BuildFieldValues() const;
    // When the attachment is a bug report, puts its source file and line in front of the
    // description.
    void PrefixAssertionLocation();
    // The file name an attachment goes up under: letters, digits, "." and "_" of its name, or
    // "Crash_Report." and its suffix when that leaves no name.
    static QString CleanedFileName(const QString& path);
    // text with every occurrence of the home folder at a path's start shown as "~".
    static QString WithHomeAsTilde(const QString& text);

    QString message; // sent as ErrorMessage
    QString errorCode;
    QString attachmentPath;
    QString description; // sent as Contents
    bool openReplyUrl = false;
    bool isApplicationReport = false;
    bool isOk = false;

signals:
    // The reply of a send has come, or the send failed on the way: once per send.
    void SendDataFinished();

private slots:
    void OnReplyFinished(QNetworkReply* reply);

private:
    // Posts the fields and, with a file path, the file under fileField; false when the file cannot
    // be read or no service is named.
    bool Post(const QStringList& names, const QStringList& values, const QString& fileField, const QString& filePath);

    const SystemInformation& information;
    QNetworkAccessManager* manager = nullptr; // child
    QStringList fieldNames;
    QStringList fieldValues;
    QString failure;
};

// The program's one sender, made on first use over the program's system information; it goes with
// the application object.
SendDefaultDataToServer& GetSendDefaultDataToServer();

} // namespace Velira
