#pragma once
// MSysObjects, the catalog every reader starts from: its layout and its rows.
#include <QString>
#include <cstdint>
#include <vector>

#include "JetRow.h"

namespace quillon::jet::detail {

constexpr uint32_t kCatalogPage = 2;  // readers look for the catalog's definition here

TableSpec catalogSpec();

// The catalog's rows: the containers, the catalog itself, then one row per user table, named
// with the page of its definition.
std::vector<std::vector<Value>> catalogRows(const std::vector<QString>& tableNames,
                                            const std::vector<uint32_t>& definitionPages);

}  // namespace quillon::jet::detail
