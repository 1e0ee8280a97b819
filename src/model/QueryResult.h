#pragma once
#include "model/SqlRow.h"

#include <vector>

// What a statement that ran gives back. The query operations return
// std::optional<QueryResult>: no value when the statement failed (or there was no
// connection), a result without rows when it ran and matched nothing.
struct QueryResult {
    std::vector<SqlRow> rows;
    // Rows changed by this statement itself (0 for a statement that returns columns).
    qint64 changes = 0;
    // Rowid of the last insert on the connection, as the engine reports it after the run.
    qint64 lastInsertId = 0;

    bool hasRows() const { return !rows.empty(); }
    int rowCount() const { return int(rows.size()); }
    const SqlRow& first() const { return rows.front(); }
};
