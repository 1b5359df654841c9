#include "refdata/serverlocation.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

// libpq keywords a setting may carry. Not "password" or "passfile": the
// password is never kept in the settings.
const char *const allowedOptions[] = { "sslmode", "sslrootcert", "sslcert", "sslkey", "sslcrl",
    "connect_timeout", "application_name", "target_session_attrs", "gssencmode", "channel_binding",
    "keepalives", "keepalives_idle", "keepalives_interval", "keepalives_count" };

bool allowedOption(const QString &key)
{
    // The comparison is case-sensitive, so "SSLMODE" is refused.
    for (const char *name : allowedOptions) {
        if (key == QLatin1String(name))
            return true;
    }
    return false;
}

// QPSQL joins its options into libpq's "key=value key=value" text unquoted:
// a value is accepted only when it cannot end one pair and start another.
bool plainValue(const QString &value)
{
    // "require" and "/etc/ssl/root.crt" pass. "require host=x" fails, because neither space nor
    // '=' is in the set.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.,:/+@%-]+$"));
    return plain.match(value).hasMatch();
}

bool plainName(const QString &name)
{
    // 63 characters is PostgreSQL's default identifier length limit; a NUL character is refused as
    // well.
    return !name.isEmpty() && !name.contains(QChar(0)) && name.size() <= 63;
}

} // namespace

bool IsServerLocation(const QString &text)
{
    const QString t = text.trimmed();
    return t.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || t.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QString TServerLocation::Display() const
{
    QString text = QStringLiteral("postgresql://");
    if (!User.isEmpty())
        text += User + u'@';
    text += Host + u':' + QString::number(Port) + u'/' + DatabaseName;
    if (Schema != QLatin1String("public"))
        text += QStringLiteral("?schema=") + Schema;
    return text;
}

TServerLocation ParseServerLocation(const QString &text)
{
    TServerLocation location;
    if (!IsServerLocation(text)) {
        location.Error = QStringLiteral("not a postgresql:// address");
        return location;
    }
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) {
        // Not QUrl's own words: they quote the whole address, password and all.
        location.Error
            = QStringLiteral("the address cannot be read as postgresql://[user@]host[:port]/dbname");
        return location;
    }
    if (!url.password().isEmpty()) {
        location.Error = QStringLiteral("the address holds a password; keep it in ~/.pgpass (or the file "
                                        "PGPASSFILE names) instead of the settings");
        return location;
    }
    location.Host = url.host();
    // The port is 5432 when the authority names none; a later ?port= overrides it.
    location.Port = url.port(5432);
    location.User = url.userName();
    // The path "/cat" gives "cat"; "/a/b" leaves a '/' and is refused below.
    location.DatabaseName = url.path().mid(1);
    if (location.Host.isEmpty() || !plainName(location.DatabaseName)
        || location.DatabaseName.contains(u'/')) {
        location.Error = QStringLiteral("the address needs a host and a database name");
        return location;
    }
    const QUrlQuery query(url);
    // Later items overwrite earlier ones with the same key, so of two schema values the last one
    // stays.
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("schema")) {
            if (!plainName(value)) {
                location.Error = QStringLiteral("the schema name is empty or too long");
                return location;
            }
            location.Schema = value;
        } else if (key == QLatin1String("user")) {
            // ?user= overrides the user given before '@'.
            location.User = value;
        } else if (key == QLatin1String("port")) {
            bool ok = false;
            location.Port = value.toInt(&ok);
            if (!ok || location.Port <= 0 || location.Port > 65535) {
                location.Error = QStringLiteral("the port is not a number from 1 to 65535");
                return location;
            }
        } else if (!allowedOption(key)) {
            location.Error
                = QStringLiteral("the parameter \"") + key + QStringLiteral("\" is not accepted here");
            return location;
        } else if (!plainValue(value)) {
            location.Error = QStringLiteral("the value of \"") + key
                + QStringLiteral("\" has characters not accepted here");
            return location;
        } else {
            location.ConnectOptions << key + u'=' + value;
        }
    }
    return location;
}

QString LocationForMessages(const QString &location)
{
    if (!IsServerLocation(location))
        return location;
    const TServerLocation server = ParseServerLocation(location);
    // An unusable address is replaced by the reason it is unusable, so its text, which may hold a
    // password, is not repeated.
    return server.IsValid() ? server.Display()
                            : QStringLiteral("(server address not usable: ") + server.Error + u')';
}
