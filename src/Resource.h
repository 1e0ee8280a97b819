#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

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

    bool contains(const QString& key) const { return _texts.contains(key); }
    QStringList keys() const { return _texts.keys(); }

    static QString fillPlaceholders(const QString& text, const QStringList& arguments);
    // Parses the bundle format: "key=value" lines, "#" comments, blank lines; in values "\n"
    // stands for a line break and "\\" for a backslash. Later lines replace earlier ones.
    static QHash<QString, QString> parseBundle(const QString& content);

private:
    QHash<QString, QString> _texts;
};
