#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <limits>
#include <memory>
#include <optional>

// One result row; values are addressed by column name or alias as the statement gave it
// ("SELECT COUNT(*) AS total" -> "total"). Integers come back as qint64, reals as double,
// text as QString, blobs as QByteArray, NULL as a null QVariant. A name not in the row
// gives a null QVariant (and 0 / "" from the typed readers).
class SqlRow {
public:
    SqlRow(std::shared_ptr<const QStringList> columns, QVector<QVariant> values)
        : _columns(std::move(columns)), _values(std::move(values))
    {
    }

    bool contains(const QString& column) const { return _columns->contains(column); }
    QVariant value(const QString& column) const
    {
        const qsizetype i = _columns->indexOf(column);
        return i < 0 ? QVariant() : _values.at(i);
    }
    QVariant value(int index) const { return index >= 0 && index < _values.size() ? _values.at(index) : QVariant(); }
    bool isNull(const QString& column) const { return value(column).isNull(); }
    int toInt(const QString& column) const { return value(column).toInt(); }
    qint64 toInt64(const QString& column) const { return value(column).toLongLong(); }
    QString toString(const QString& column) const { return value(column).toString(); }
    // The value when it is an integer an int holds; none for text, a fraction, NULL or a number
    // out of range, which a comparison with an int id never matches.
    std::optional<int> wholeInt(const QString& column) const
    {
        const QVariant v = value(column);
        if (v.typeId() != QMetaType::LongLong)
            return std::nullopt;
        const qint64 number = v.toLongLong();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(number);
    }

    const QStringList& columns() const { return *_columns; }
    int size() const { return int(_values.size()); }

private:
    std::shared_ptr<const QStringList> _columns;
    QVector<QVariant> _values;
};
