#pragma once
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>
#include <vector>

// A statement to run: SQL text with named parameters (":session") and their values.
// A plain value; it can be run again, or given new text and parameters and run again.
//
//   SqlStatement st(QStringLiteral("SELECT id FROM session WHERE app_type = :app"));
//   st.bind(QStringLiteral(":app"), appType);
//   auto result = db.commonPreparedQuery(st);
//
// Every parameter named in the text must be bound, and every bound name must appear in
// the text; either mismatch makes the run fail rather than bind NULL in silence.
// Values: integers (bind qint64 for times), double, bool, QString, QByteArray (blob);
// a null QVariant binds SQL NULL.
class SqlStatement {
public:
    using Parameter = std::pair<QString, QVariant>;

    SqlStatement() = default;
    explicit SqlStatement(QString sql) : _sql(std::move(sql)) {}
    SqlStatement(QString sql, std::initializer_list<Parameter> parameters) : _sql(std::move(sql))
    {
        for (const auto& p : parameters)
            bind(p.first, p.second);
    }

    const QString& sql() const { return _sql; }
    // New text; the bound values are dropped.
    void setSql(const QString& sql)
    {
        _sql = sql;
        _parameters.clear();
    }

    // Binds a value to a name; ":" is added when the name has no prefix. A second bind of
    // the same name replaces the value.
    SqlStatement& bind(const QString& name, const QVariant& value)
    {
        const QString key = normalized(name);
        for (auto& p : _parameters) {
            if (p.first == key) {
                p.second = value;
                return *this;
            }
        }
        _parameters.emplace_back(key, value);
        return *this;
    }
    void clearBindings() { _parameters.clear(); }
    const std::vector<Parameter>& parameters() const { return _parameters; }

    static QString normalized(const QString& name)
    {
        if (name.isEmpty() || name.front() == QLatin1Char(':') || name.front() == QLatin1Char('@')
            || name.front() == QLatin1Char('$'))
            return name;
        return QLatin1Char(':') + name;
    }

private:
    QString _sql;
    std::vector<Parameter> _parameters;
};
