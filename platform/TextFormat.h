#pragma once
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace lab {

enum class Align { Left, Center, Right };
enum class AutoSize { None, Left, Center, Right };

// A text format. Every field is optional: applying a partial format changes
// only what it names.
struct TextFormat {
    std::optional<QString> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;  // 24-bit RGB
    std::optional<bool> bold;
    std::optional<Align> align;

    void applyOver(const TextFormat& partial)
    {
        if (partial.font) font = partial.font;
        if (partial.size) size = partial.size;
        if (partial.color) color = partial.color;
        if (partial.bold) bold = partial.bold;
        if (partial.align) align = partial.align;
    }
    static TextFormat defaults()
    {
        TextFormat f;
        f.font = QStringLiteral("DejaVu Sans");
        f.size = 12;
        f.color = 0x1f2933;
        f.bold = false;
        f.align = Align::Left;
        return f;
    }
    bool operator==(const TextFormat&) const = default;
};

// The font's pixel size for a format: the size rounded, kept within 1 to 1000
// (12 when it is not a number).
inline int pixelSizeOf(const TextFormat& f)
{
    const double s = f.size.value_or(12);
    if (!(s == s)) return 12;
    return static_cast<int>(std::lround(std::clamp(s, 1.0, 1000.0)));
}

}
