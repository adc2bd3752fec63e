#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <vector>

// The order of the catalogue rows: their folded keys in plain byte order, equal keys in the order
// they are given (the walk's).
namespace OrdreClefs {

// The positions of clefs in that order. The texts are only read, and must outlive the call.
std::vector<std::uint32_t> ordonner(const std::vector<QByteArrayView>& clefs);

} // namespace OrdreClefs
