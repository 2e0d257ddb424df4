/*
 * Turns doubles into plain decimal text, rounds them, trims text and reads single characters or
 * digits of a name; the functions share no state.
 */
#include "platform/Helpers.h"
#include <charconv>
#include <cmath>

namespace lab {

QString numberToText(double v)
{
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (v == 0) return QStringLiteral("0"); // also -0
    // The longest fixed text of a finite double is the smallest subnormal:
    // "-0." followed by 324 digits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (result.ec != std::errc()) return QStringLiteral("NaN");
    // to_chars writes no terminator, so the length comes from result.ptr.
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

double roundHalfUp(double v)
{
    const double r = std::floor(v + 0.5);
    return r == 0 ? 0.0 : r;
}

namespace {
bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
}

QString trimXmlSpace(const QString& s)
{
    qsizetype begin = 0;
    // The kept part is [begin, end); a text of nothing but spaces ends with begin == end and gives
    // an empty result.
    qsizetype end = s.size();
    while (begin < end && isXmlSpace(s.at(begin))) ++begin;
    while (end > begin && isXmlSpace(s.at(end - 1))) --end;
    if (begin == 0 && end == s.size()) return s;
    return s.mid(begin, end - begin);
}

QString charAt(const QString& name, int position)
{
    if (position < 0 || position >= name.size()) return {};
    return QString(name.at(position));
}

int digitAt(const QString& name, int position)
{
    if (position < 0 || position >= name.size()) return -1;
    const char16_t c = name.at(position).unicode();
    // Only ASCII digits count: '7' gives 7, a digit of another script -1.
    return (c >= u'0' && c <= u'9') ? static_cast<int>(c - u'0') : -1;
}

}
