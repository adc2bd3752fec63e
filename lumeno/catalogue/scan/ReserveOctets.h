#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <vector>

// Room for the stored texts of one folder's rows (their keys, folded keys and names), taken from a
// few large blocks: tens of thousands of rows then cost a handful of allocations instead of several
// each, and are freed at once with their folder's results. The texts handed out only look at the
// bytes here, so the reserve must outlive every copy of them.
class ReserveOctets {
public:
    ReserveOctets() = default;
    ReserveOctets(ReserveOctets&&) noexcept = default;
    ReserveOctets& operator=(ReserveOctets&&) noexcept = default;

    // Room for n bytes and a final zero, which stays where it is as long as the reserve.
    char* prendre(qsizetype n);
    // n bytes taken by prendre(), as a text (its final zero is written here).
    static QByteArray texte(char* octets, qsizetype n);
    // A copy of the bytes kept here.
    QByteArray garder(QByteArrayView octets);

private:
    static constexpr qsizetype TailleBloc = 16384;
    std::vector<std::unique_ptr<char[]>> blocs_;
    char* libre_ = nullptr;
    qsizetype reste_ = 0;
};
