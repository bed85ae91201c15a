#ifndef PARAMETERCOLUMNS_H
#define PARAMETERCOLUMNS_H

#include <Qt>

// Columns of the parameter table.
namespace ParameterColumn {
enum : int {
    FuncCode = 0,
    Address = 1, // hidden; carries the row's key
    Name = 2,
    CurrentValue = 3,
    Unit = 4,
    DefaultValue = 5,
    MinValue = 6,
    MaxValue = 7,
    AdjustableProperties = 8,
    DisplayBase = 9,
    ModbusAddress = 10,
    Count = 11,
};
} // namespace ParameterColumn

// Item-data roles of the parameter table.
namespace ParameterRole {
enum : int {
    Key = Qt::UserRole,                     // column 1: the row's canopenAddr
    Editable = Qt::UserRole + 1,            // bool, true only on column 3 of "RW" rows
    HasOptions = Qt::UserRole + 2,          // column 3
    Options = Qt::UserRole + 3,             // column 3: QStringList
    OptionIndex = Qt::UserRole + 4,         // column 3: written by the editor
    DiffersFromDefault = Qt::UserRole + 10, // column 5: compare mode found a difference
};
} // namespace ParameterRole

// Item-data roles of the parameter tree.
namespace TreeRole {
enum : int {
    FilePath = Qt::UserRole,
    Kind = Qt::UserRole + 1, // "folder" or "file"
    FolderPath = Qt::UserRole + 2,
};
} // namespace TreeRole

#endif // PARAMETERCOLUMNS_H
