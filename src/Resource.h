#pragma once
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// Every text the application shows, by key, from the bundle "resources" of the locale en_US
// (a key=value file compiled into the core library). A key the bundle lacks gives the key itself.
class Resource {
public:
    explicit Resource(const void* lock);
    static Resource& it();

    // The text of the key with {0}, {1}, ... replaced by the arguments in one scan: a value
    // inserted for one placeholder is never expanded again. Placeholders without an argument stay.
    QString getString(const QString& key, const QStringList& arguments = {}) const;
    // getString of "label." + name.
    QString getLabel(const QString& name, const QStringList& arguments = {}) const;

    // The bundle's text of the key read as a type, with no fallback to the key: a missing key,
    // or a text that is not of the type, gives no value. Booleans are "true" and "false" (any
    // case); a string array is the text split at commas, each item trimmed.
    std::optional<bool> getBoolean(const QString& key) const;
    std::optional<int> getInt(const QString& key) const;
    std::optional<uint> getUint(const QString& key) const;
    std::optional<double> getNumber(const QString& key) const;
    std::optional<QStringList> getStringArray(const QString& key) const;
    // The text itself as a value (a null QVariant for a missing key).
    QVariant getObject(const QString& key) const;
    // The type registered under the name the text holds (invalid when none is).
    QMetaType getClass(const QString& key) const;

    bool contains(const QString& key) const { return _texts.contains(key); }
    // Tests replace the bundle's texts; returns the texts it replaced.
    QHash<QString, QString> replaceTexts(QHash<QString, QString> texts)
    {
        _texts.swap(texts);
        return texts;
    }
    QStringList keys() const { return _texts.keys(); }

    static QString fillPlaceholders(const QString& text, const QStringList& arguments);
    // Parses the bundle format: "key=value" lines, "#" comments, blank lines; in values "\n"
    // stands for a line break and "\\" for a backslash. Later lines replace earlier ones.
    static QHash<QString, QString> parseBundle(const QString& content);

private:
    QHash<QString, QString> _texts;
};
