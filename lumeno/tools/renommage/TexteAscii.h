#pragma once

#include <QStringView>
#include <QtGlobal>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Plain ASCII names, nearly every name of a walk, narrowed to bytes four characters at a time.
namespace TexteAscii {

enum class Refus {
    HorsAscii,           // only a character at or above 0x80 stops the copy
    HorsAsciiEtEchappes, // so do the control characters (below 0x20) and '\', which a line must escape
};

// Copies t into p one byte a character while every character passes, and says whether all of them
// did; else p holds part of the copy and false is returned. p must have room for t.size() bytes.
template <Refus refus> inline bool copier(char* p, QStringView t) {
    const char16_t* c = t.utf16();
    const qsizetype n = t.size();
    constexpr quint64 uns = 0x0001000100010001ULL;
    constexpr quint64 hauts = 0x8000800080008000ULL;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time where the processor can.
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        __m128i refuses =
            _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128());
        if (_mm_movemask_epi8(refuses) != 0xFFFF)
            return false;
        if constexpr (refus == Refus::HorsAsciiEtEchappes) {
            // Every character is below 0x80 here: a signed comparison holds.
            refuses = _mm_or_si128(_mm_cmplt_epi16(v, _mm_set1_epi16(0x20)),
                                   _mm_cmpeq_epi16(v, _mm_set1_epi16(u'\\')));
            if (_mm_movemask_epi8(refuses) != 0)
                return false;
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(v, v));
    }
#endif
    for (; i + 4 <= n; i += 4) {
        quint64 mot;
        std::memcpy(&mot, c + i, sizeof mot);
        if (mot & 0xFF80FF80FF80FF80ULL)
            return false;
        if constexpr (refus == Refus::HorsAsciiEtEchappes) {
            // Every lane is below 0x80 here: adding 0x60 sets its bit 7 exactly when it is 0x20 or more.
            if (((mot + 0x0060 * uns) & (0x0080 * uns)) != 0x0080 * uns)
                return false;
            // A lane equal to '\' is a zero lane of the exclusive or.
            const quint64 x = mot ^ (u'\\' * uns);
            if (((x - uns) & ~x & hauts) != 0)
                return false;
        }
        p[i] = char(mot);
        p[i + 1] = char(mot >> 16);
        p[i + 2] = char(mot >> 32);
        p[i + 3] = char(mot >> 48);
    }
    for (; i < n; ++i) {
        const char16_t u = c[i];
        if (u >= 0x80)
            return false;
        if constexpr (refus == Refus::HorsAsciiEtEchappes)
            if (u < 0x20 || u == u'\\')
                return false;
        p[i] = char(u);
    }
    return true;
}

} // namespace TexteAscii
