/*
 * Reads the text libraries that describe animated symbols and answers questions about their
 * frames, labels and poses. Library::load runs loadFile on a module's library.txt, and loadFile
 * calls itself for include lines; each call has its own Parser, which turns words into item
 * settings and records faults, while the symbols, the list of files read and the entry count are
 * shared by all the calls. A symbol or layout is stored only once its last line has been read, so
 * a layout must be complete before a use line can copy its items. After reading, check() walks the
 * finished symbols and refuses unknown children, loops, deep nesting and too many props or
 * pictures. Past the entry limit load drops everything and skips that walk.
 */
#include "platform/Symbol.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SvgPictures.h"
#include "platform/Wav.h"

namespace lab {

// Defined where QSvgRenderer is a complete type, which the unique_ptr that owns the renderer needs
// in order to delete it.
SvgArt::~SvgArt() = default;

// Both ends of a range belong to it, and an open range ends at INT_MAX, so it needs no case of its
// own here.
bool FrameSet::contains(int f) const
{
    for (auto [a, b] : ranges)
        if (f >= a && f <= b) return true;
    return false;
}

// The ranges keep the order they were written in, so the smallest start has to be searched for:
// "10-12,3-5" gives 3. An empty set gives 1, which makes the offset first() - 1 zero for callers
// that shift frames.
int FrameSet::first() const
{
    int m = INT_MAX;
    for (auto [a, b] : ranges) m = std::min(m, a);
    return m == INT_MAX ? 1 : m;
}

// The last frame the set names in so many words. An open range counts by its start, as its INT_MAX
// end would otherwise become a frame count: "1-3,10-" gives 10. The result is at least 1.
int FrameSet::lastBounded() const
{
    int m = 1;
    for (auto [a, b] : ranges) m = std::max(m, b == INT_MAX ? a : b);
    return m;
}

// Reads a comma-separated list such as "1-3,7,10-", which becomes 1 to 3, 7 to 7 and 10 to
// INT_MAX. One bad part refuses the whole text, so a caller never gets half of a set.
std::optional<FrameSet> FrameSet::parse(const QString& s)
{
    FrameSet fs;
    for (const QString& part : s.split(QLatin1Char(','))) {
        bool ok1 = true, ok2 = true;
        // A leading dash leaves nothing before it, so "-5" fails as a number instead of being read
        // as a negative frame.
        int dash = part.indexOf(QLatin1Char('-'));
        int a, b;
        if (dash < 0) {
            a = b = part.toInt(&ok1);
        } else {
            a = part.left(dash).toInt(&ok1);
            QString rest = part.mid(dash + 1);
            b = rest.isEmpty() ? INT_MAX : rest.toInt(&ok2);
        }
        // Frames count from 1 and a range may not run backwards; the other methods rely on both.
        // An empty part, as in "1,,3", fails here too because it is not a number.
        if (!ok1 || !ok2 || a < 1 || b < a) return std::nullopt;
        fs.ranges.push_back({a, b});
    }
    if (fs.ranges.empty()) return std::nullopt;
    return fs;
}

namespace {

// Maps progress 0..1 to eased progress, keeping 0 at 0 and 1 at 1 so that each key's pose is met
// exactly. At t = 0.25, In gives 0.0625, Out 0.4375 and InOut 0.125; the two halves of InOut meet
// at 0.5.
double ease(Ease e, double t)
{
    switch (e) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - (1 - t) * (1 - t);
    case Ease::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}

// Once an item has keys its own pose is no longer read: frames before the first key hold that
// key's pose, and frames after the last hold the last one's. Between keys each value is blended
// separately. The search expects keys in ascending frame order.
Pose Item::poseAt(int frame) const
{
    if (keys.empty()) return pose;
    if (frame <= keys.front().frame) return keys.front().pose;
    if (frame >= keys.back().frame) return keys.back().pose;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe& k0 = keys[i];
        const Keyframe& k1 = keys[i + 1];
        if (frame >= k0.frame && frame <= k1.frame) {
            // The easing is that of the key that starts the span. With keys at 10 (x = 0) and 20
            // (x = 100), frame 15 gives t = 0.5, so x is 50 when linear and 25 with In.
            double t = ease(k0.ease, double(frame - k0.frame) / double(k1.frame - k0.frame));
            Pose p;
            p.x = lerp(k0.pose.x, k1.pose.x, t);
            p.y = lerp(k0.pose.y, k1.pose.y, t);
            p.sx = lerp(k0.pose.sx, k1.pose.sx, t);
            p.sy = lerp(k0.pose.sy, k1.pose.sy, t);
            // Rotation is blended as a plain number with no wrapping, so from 350 to 10 it passes
            // through 180 and not through 360.
            p.rot = lerp(k0.pose.rot, k1.pose.rot, t);
            p.alpha = lerp(k0.pose.alpha, k1.pose.alpha, t);
            return p;
        }
    }
    return keys.back().pose;
}

// Returns 0 for an unknown label. That cannot be confused with a real answer, as label lines with
// a frame below 1 are refused.
int Symbol::frameOfLabel(const QString& label) const
{
    auto it = labels.find(label);
    return it == labels.end() ? 0 : it->second;
}

// When several labels share a frame, the first one in the container's order is returned. A frame
// without a label gives an empty string.
QString Symbol::labelOf(int frame) const
{
    for (const auto& [name, f] : labels)
        if (f == frame) return name;
    return {};
}

namespace {

// Splits a line into words; double quotes group blanks, with \n, \" and \\ escapes.
bool tokenize(const QString& line, QStringList& out, QString& error)
{
    QString cur;
    // inWord is kept apart from cur being empty, so that a pair of quotes with nothing between
    // them still makes a word, an empty one.
    bool inWord = false, quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        QChar c = line[i];
        if (quoted) {
            // A backslash as the last character has nothing to escape and is kept as it is; the
            // line then fails anyway for its unclosed quote.
            if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                QChar n = line[++i];
                cur += n == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : n;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cur += c;
            }
            continue;
        }
        // A # starts a comment only between words. Inside a word it is kept, which color=#ff8000
        // and art bird.svg#wing depend on.
        if (c == QLatin1Char('#') && !inWord) break;
        if (c.isSpace()) {
            if (inWord) out << cur;
            cur.clear();
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            // Quotes may open in the middle of a word, so value="two words" stays one word with
            // the quotes removed and can still be split at its equals sign.
            quoted = true;
            inWord = true;
        } else {
            cur += c;
            inWord = true;
        }
    }
    if (quoted) {
        error = QStringLiteral("unclosed quote");
        return false;
    }
    // The last word has no blank after it to end it, so it is added here.
    if (inWord) out << cur;
    return true;
}

// Any text other than 1 or true counts as false, without a fault.
bool parseBool(const QString& v) { return v == QLatin1String("1") || v == QLatin1String("true"); }

// Frames of a layout's item moved to where the layout is used: frame 1 of the
// layout is the first frame of `at`, and the item keeps only frames of `at`.
FrameSet shifted(const FrameSet& rel, const FrameSet& at)
{
    const int offset = at.first() - 1;
    FrameSet out;
    for (auto [a, b] : rel.ranges) {
        const int sa = a + offset;
        // An open end stays INT_MAX, since adding the offset to it would overflow.
        const int sb = b == INT_MAX ? INT_MAX : b + offset;
        for (auto [c, d] : at.ranges) {
            const int lo = std::max(sa, c), hi = std::min(sb, d);
            if (lo <= hi) out.ranges.push_back({lo, hi});
        }
    }
    return out;
}

// The state of reading one library file: its path and folder, the line reached and whether a fault
// was found. A fault does not stop the reading, so one load can report many of them.
struct Parser {
    QString path;
    QString dir;
    QString assetsRoot;
    int line = 0;
    bool ok = true;
    // Not owned; it points to the static cache in loadFile, so pictures are shared between files.
    std::map<QString, std::shared_ptr<SvgArt>>* svgCache;

    void fault(const QString& what)
    {
        qCWarning(lcAssets).noquote() << QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(what);
        ok = false;
    }

    bool number(const QString& v, double& out)
    {
        bool good = false;
        double d = v.toDouble(&good);
        if (!good || !std::isfinite(d)) {
            fault(QStringLiteral("not a number: %1").arg(v));
            return false;
        }
        out = d;
        return true;
    }

    // The result tells whether the option name is known, not whether its value was good. A bad
    // number has already been reported by number(), and returning false would add a second fault
    // for an unknown option.
    bool poseOption(const QString& k, const QString& v, Pose& p)
    {
        double* target = k == QLatin1String("x")       ? &p.x
                         : k == QLatin1String("y")     ? &p.y
                         : k == QLatin1String("sx")    ? &p.sx
                         : k == QLatin1String("sy")    ? &p.sy
                         : k == QLatin1String("rot")   ? &p.rot
                         : k == QLatin1String("alpha") ? &p.alpha
                                                        : nullptr;
        if (!target) return false;
        number(v, *target);
        return true;
    }

    // An option of a place, text or art item (also of a `with` line).
    bool itemOption(Item& it, const QString& k, const QString& v, double& w0, double& h0)
    {
        // Pose options come first because every kind of item takes them; frames and visible follow
        // for the same reason. As in poseOption, true means the name was recognised, even if its
        // value was refused.
        if (poseOption(k, v, it.pose)) return true;
        if (k == QLatin1String("frames")) {
            auto fs = FrameSet::parse(v);
            if (!fs) fault(QStringLiteral("bad frames %1").arg(v));
            else it.frames = *fs;
            return true;
        }
        if (k == QLatin1String("visible")) { it.visible = parseBool(v); return true; }
        // Only a placed child has a start frame. For other kinds the name falls through and ends
        // as an unknown option. Its upper limit is tested in check(), since the child symbol may
        // be declared later.
        if (k == QLatin1String("frame") && it.kind == ItemKind::Child) {
            bool good = false;
            const int f = v.toInt(&good);
            if (!good || f < 1) fault(QStringLiteral("bad frame %1").arg(v));
            else it.startFrame = f;
            return true;
        }
        // The options below belong to text items only; a picture or a placed symbol that names one
        // gets false back.
        if (it.kind != ItemKind::Text) return false;
        TextSpec& t = it.text;
        // Width and height go to the caller's variables, because the text box is built once all
        // the options of the line have been read.
        if (k == QLatin1String("w")) return number(v, w0), true;
        if (k == QLatin1String("h")) return number(v, h0), true;
        if (k == QLatin1String("size")) { double s = 12; number(v, s); t.format.size = s; return true; }
        if (k == QLatin1String("color")) {
            bool good = false;
            uint c = QString(v).remove(QLatin1Char('#')).toUInt(&good, 16);
            // The colour must be written as # and six digits, seven characters in all: #ff8000 is
            // stored as 0xff8000, while the short form #f80 is refused.
            if (!good || !v.startsWith(QLatin1Char('#')) || v.size() != 7) fault(QStringLiteral("bad colour %1").arg(v));
            else t.format.color = c;
            return true;
        }
        if (k == QLatin1String("bold")) { t.format.bold = parseBool(v); return true; }
        if (k == QLatin1String("font")) { t.format.font = v; return true; }
        if (k == QLatin1String("align")) {
            if (v == QLatin1String("left")) t.format.align = Align::Left;
            else if (v == QLatin1String("center")) t.format.align = Align::Center;
            else if (v == QLatin1String("right")) t.format.align = Align::Right;
            else fault(QStringLiteral("bad align %1").arg(v));
            return true;
        }
        if (k == QLatin1String("autosize")) {
            if (v == QLatin1String("none")) t.autoSize = AutoSize::None;
            else if (v == QLatin1String("left")) t.autoSize = AutoSize::Left;
            else if (v == QLatin1String("center")) t.autoSize = AutoSize::Center;
            else if (v == QLatin1String("right")) t.autoSize = AutoSize::Right;
            else fault(QStringLiteral("bad autosize %1").arg(v));
            return true;
        }
        if (k == QLatin1String("wrap")) { t.wrap = parseBool(v); return true; }
        if (k == QLatin1String("multiline")) { t.multiline = parseBool(v); return true; }
        if (k == QLatin1String("mouse")) { t.mouse = parseBool(v); return true; }
        if (k == QLatin1String("input")) { t.input = parseBool(v); return true; }
        if (k == QLatin1String("password")) { t.password = parseBool(v); return true; }
        if (k == QLatin1String("value")) { t.value = v; return true; }
        return false;
    }

    // The full path of a file the library names, or empty (and a fault) when
    // it lies outside the program's assets folder.
    QString assetPath(const QString& file, const char* what)
    {
        // The file name is taken relative to the folder of the library that names it. The path is
        // cleaned before the test so that ".." steps are already resolved: ../b/x.svg named in
        // assets/a becomes assets/b/x.svg.
        const QString full = QDir::cleanPath(dir + QLatin1Char('/') + file);
        if (!files::inside(full, assetsRoot)) {
            fault(QStringLiteral("%1 outside the assets folder: %2").arg(QLatin1String(what), full));
            return {};
        }
        return full;
    }

    // Returns the shared picture for a file, or null after a fault. Only pictures that parsed are
    // put in the cache, so a broken one is read again, and reported again, at each line that names
    // it.
    std::shared_ptr<SvgArt> svg(const QString& file)
    {
        const QString full = assetPath(file, "picture");
        if (full.isEmpty()) return nullptr;
        auto it = svgCache->find(full);
        if (it != svgCache->end()) return it->second;
        if (!QFileInfo::exists(full)) {
            fault(QStringLiteral("missing picture %1").arg(full));
            return nullptr;
        }
        const auto bytes = files::readFile(full, files::kMaxPictureBytes);
        if (!bytes) {
            fault(QStringLiteral("unreadable picture %1").arg(full));
            return nullptr;
        }
        // The renderer is given text with the pictures already embedded, so this must come before
        // it is made. The call logs the lines of the SVG at fault; the fault below adds the
        // library line that asked for the picture.
        const auto svgText = withPicturesInside(*bytes, full, assetsRoot);
        if (!svgText) {
            fault(QStringLiteral("unreadable picture %1").arg(full));
            return nullptr;
        }
        auto art = std::make_shared<SvgArt>();
        art->path = full;
        art->renderer = std::make_unique<QSvgRenderer>(*svgText);
        if (!art->renderer->isValid()) {
            fault(QStringLiteral("unreadable picture %1").arg(full));
            return nullptr;
        }
        (*svgCache)[full] = art;
        return art;
    }
};

}

// Looks among symbols only, never layouts. The pointer is owned by the library and ends when
// symbols_ is cleared, as a failed check does.
const Symbol* Library::find(const QString& name) const
{
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

namespace {

// A folder of assets/ named by an include: one plain name.
bool folderName(const QString& name)
{
    if (name.isEmpty() || name.size() > 64) return false;
    // isLetterOrNumber accepts letters of any script, so the code limit narrows it to ASCII. Dots
    // and slashes are refused, which keeps the name to a single folder below the assets root.
    for (QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_') && c != QLatin1Char('-')) return false;
    return true;
}

// A frame set's ranges in order, those that meet or touch merged.
std::vector<std::pair<int, int>> merged(const FrameSet& f)
{
    auto r = f.ranges;
    // Sorted by start, each range needs comparing only with the last one put out.
    std::sort(r.begin(), r.end());
    std::vector<std::pair<int, int>> out;
    for (auto [a, b] : r) {
        // The test for INT_MAX comes first because adding 1 to an open end would overflow. Ranges
        // that merely touch are joined too: 1-3 and 4-6 become 1-6. Taking the larger end keeps
        // 1-9 whole when 2-4 follows.
        if (!out.empty() && (out.back().second == INT_MAX || a <= out.back().second + 1)) out.back().second = std::max(out.back().second, b);
        else out.push_back({a, b});
    }
    return out;
}

// The frames each instance name of one symbol is on, as disjoint ranges of
// the items that hold them: two instances may share a name only on frames
// apart (one screen's prop and another's, made anew when the parent changes
// frame). Each check takes the log of the items.
class NameFrames {
public:
    bool taken(const QString& name, const FrameSet& f) const
    {
        // Items without a name, such as pictures, never clash with one another.
        if (name.isEmpty()) return false;
        auto n = names_.find(name);
        if (n == names_.end()) return false;
        for (auto [a, b] : f.ranges)
            if (meets(n->second, a, b)) return true;
        return false;
    }
    // The item's frames that no other item of that name holds.
    void add(const QString& name, const FrameSet& f, std::size_t item)
    {
        if (name.isEmpty()) return;
        auto& m = names_[name];
        for (auto [a, b] : merged(f))
            if (!meets(m, a, b)) m.emplace(a, Range{b, item});
    }
    void remove(const QString& name, const FrameSet& f, std::size_t item)
    {
        auto n = names_.find(name);
        if (n == names_.end()) return;
        for (auto [a, b] : merged(f)) {
            auto r = n->second.find(a);
            // Only a range with the same item, start and end is erased. One that add() left out
            // because another item held those frames therefore does not remove that other item's
            // entry.
            if (r != n->second.end() && r->second.item == item && r->second.end == b) n->second.erase(r);
        }
    }
    void clear() { names_.clear(); }

private:
    // The range's start is its key in the map; `end` is its last frame, included, and `item` is
    // the index of the holder in the symbol's items.
    struct Range {
        int end;
        std::size_t item;
    };
    using Ranges = std::map<int, Range>;
    // Disjoint: only the range starting last at or before b may reach a.
    static bool meets(const Ranges& m, int a, int b)
    {
        // With 1-5 and 10-12 held, asking for 6-9 finds the range starting at 1, whose end 5 is
        // below 6, so nothing meets. Asking for 4-7 finds the same range, and 5 reaches 4.
        auto r = m.upper_bound(b);
        return r != m.begin() && std::prev(r)->second.end >= a;
    }
    std::unordered_map<QString, Ranges> names_;
};

}

bool Library::load(const QString& assetsRoot, const QString& module)
{
    const bool ok = loadFile(assetsRoot + QLatin1Char('/') + module + QStringLiteral("/library.txt"), assetsRoot);
    // After an overflow the symbols are incomplete, so they are dropped without the walk in
    // check().
    if (overflowed_) {
        symbols_.clear();
        layouts_.clear();
        return false;
    }
    // Checked after any fault too: a library that holds itself or nests too
    // deep must never be built.
    return check() && ok;
}

// Reads one file into the shared maps and returns whether it, and the files it includes, were free
// of faults.
bool Library::loadFile(const QString& filePath, const QString& assetsRoot)
{
    const QString path = QDir::cleanPath(filePath);
    if (overflowed_) return false;
    // The path is recorded before the file is read, so files that include each other end here
    // instead of recursing for ever, and a file included twice is read once. Cleaning the path
    // first makes different spellings of it match.
    if (std::find(loaded_.begin(), loaded_.end(), path) != loaded_.end()) return true;
    loaded_.push_back(path);

    // Static, so it is shared by all libraries and keeps its pictures until the program ends.
    static std::map<QString, std::shared_ptr<SvgArt>> svgCache;
    Parser ps{path, QFileInfo(path).absolutePath(), QDir::cleanPath(assetsRoot), 0, true, &svgCache};

    const auto bytes = files::readFile(path, files::kMaxLibraryBytes);
    if (!bytes) {
        qCWarning(lcAssets).noquote() << "cannot read library" << path;
        return false;
    }
    const QStringList lines = files::decodeUtf8(*bytes, path).split(QLatin1Char('\n'));

    std::shared_ptr<Symbol> sym;
    Item* lastItem = nullptr;
    bool framesGiven = false;
    // The current symbol's instance names: frames taken, first item of each.
    NameFrames names;
    // Holds indexes and not pointers, because the items vector may move its contents as it grows.
    std::unordered_map<QString, std::size_t> firstNamed;
    auto named = [&](const QString& name) -> Item* {
        auto i = firstNamed.find(name);
        return i == firstNamed.end() ? nullptr : &sym->items[i->second];
    };
    // Adds an item to the symbol, reporting a name its frames share.
    auto addItem = [&](Item&& it) {
        if (names.taken(it.name, it.frames)) ps.fault(QStringLiteral("duplicate name %1 in %2").arg(it.name, sym->name));
        else names.add(it.name, it.frames, sym->items.size());
        // emplace keeps the first entry of a name, so where two items share a name on separate
        // frames, a `with` line changes the earlier one. The name and index must be taken before
        // the item is moved.
        firstNamed.emplace(it.name, sym->items.size());
        sym->items.push_back(std::move(it));
    };
    // Counts what a line adds (an item counts its frame ranges, each at least
    // one, and its keys); false, and the library refused, past the limit.
    auto grow = [&](qint64 n) {
        if (entries_ + n <= kMaxEntries) {
            entries_ += n;
            return true;
        }
        ps.fault(QStringLiteral("the library expands to more than %1 items (props and pictures by their frame ranges, and keys)").arg(kMaxEntries));
        overflowed_ = true;
        return false;
    };
    // Stores the open symbol, if there is one. Without a given frame count, the count is the
    // highest frame that an item, key, sound or label names: an item on 1-5 with a key at 12 and a
    // label at 20 makes 20 frames.
    auto finishSymbol = [&]() {
        if (!sym) return;
        if (!framesGiven) {
            int m = 1;
            for (const auto& it : sym->items) {
                m = std::max(m, it.frames.lastBounded());
                for (const auto& k : it.keys) m = std::max(m, k.frame);
            }
            for (const auto& s : sym->sounds) m = std::max(m, s.frame);
            for (const auto& [n, fr] : sym->labels) m = std::max(m, fr);
            sym->frames = m;
        }
        sym->hasArt = std::any_of(sym->items.begin(), sym->items.end(),
                                  [](const Item& i) { return i.kind == ItemKind::Art; });
        (sym->layout ? layouts_ : symbols_)[sym->name] = sym;
    };

    for (const QString& raw : lines) {
        // Tested on each line because the limit may have been passed inside an include, or inside
        // the loop of a `use` line, whose break leaves only that loop.
        if (overflowed_) break;
        // Counted before anything can skip the line, so that blank and comment lines count and the
        // numbers in faults match the file.
        ++ps.line;
        QStringList w;
        QString err;
        if (!tokenize(raw, w, err)) {
            ps.fault(err);
            continue;
        }
        if (w.isEmpty()) continue;
        const QString kw = w[0];

        // key=value options after the positional words
        auto options = [&](int from, auto&& handle) {
            for (int i = from; i < w.size(); ++i) {
                int eq = w[i].indexOf(QLatin1Char('='));
                // Zero is refused along with a missing sign, as the name would be empty. Only the
                // first equals sign splits the word, so a value may hold more of them: value=a=b
                // gives "a=b".
                if (eq <= 0) {
                    ps.fault(QStringLiteral("expected name=value, got %1").arg(w[i]));
                    continue;
                }
                QString k = w[i].left(eq), v = w[i].mid(eq + 1);
                if (!handle(k, v)) ps.fault(QStringLiteral("unknown option %1").arg(k));
            }
        };

        if (kw == QLatin1String("include")) {
            if (w.size() != 2) { ps.fault(QStringLiteral("include NAME")); continue; }
            if (!folderName(w[1])) { ps.fault(QStringLiteral("include takes the name of a folder of assets, not %1").arg(w[1])); continue; }
            // Each include is a recursive call of loadFile, so this also bounds the stack.
            if (includeDepth_ >= kMaxIncludeDepth) { ps.fault(QStringLiteral("includes nested deeper than %1").arg(kMaxIncludeDepth)); continue; }
            const QString included = QDir::cleanPath(assetsRoot + QLatin1Char('/') + w[1] + QStringLiteral("/library.txt"));
            // Reported here, where the include is written.
            if (!QFileInfo::exists(included)) { ps.fault(QStringLiteral("no library %1").arg(included)); continue; }
            ++includeDepth_;
            // The included file has logged its own faults; only the failure is passed up here. A
            // symbol open in this file stays open across the include, as each call has its own
            // `sym`.
            if (!loadFile(included, assetsRoot)) ps.ok = false;
            --includeDepth_;
            continue;
        }
        if (kw == QLatin1String("symbol") || kw == QLatin1String("layout")) {
            finishSymbol();
            lastItem = nullptr;
            framesGiven = false;
            // With `sym` empty, the lines that follow are reported as outside a symbol rather than
            // added to the previous one.
            if (w.size() < 2) { ps.fault(QStringLiteral("symbol NAME")); sym.reset(); continue; }
            // Symbols and layouts share one set of names. Reading goes on after the fault, so that
            // the lines of the second symbol are examined too.
            if (symbols_.count(w[1]) || layouts_.count(w[1])) ps.fault(QStringLiteral("duplicate symbol %1").arg(w[1]));
            sym = std::make_shared<Symbol>();
            // Instance names are unique within a symbol only, so both tables start again with each
            // one.
            names.clear();
            firstNamed.clear();
            sym->name = w[1];
            sym->layout = kw == QLatin1String("layout");
            sym->line = ps.line;
            // The class name is the symbol's own name unless a class option replaces it.
            sym->className = w[1];
            sym->file = path;
            options(2, [&](const QString& k, const QString& v) {
                if (k == QLatin1String("class")) { sym->className = v; return true; }
                if (k == QLatin1String("play")) { sym->autoPlay = parseBool(v); return true; }
                if (k == QLatin1String("frames")) {
                    bool good = false;
                    int n = v.toInt(&good);
                    if (!good || n < 1) ps.fault(QStringLiteral("bad frame count %1").arg(v));
                    else { sym->frames = n; framesGiven = true; }
                    return true;
                }
                return false;
            });
            continue;
        }
        if (!sym) { ps.fault(QStringLiteral("%1 outside a symbol").arg(kw)); continue; }

        if (kw == QLatin1String("label")) {
            bool good = false;
            int fr = w.size() == 3 ? w[2].toInt(&good) : 0;
            if (!good || fr < 1) { ps.fault(QStringLiteral("label NAME FRAME")); continue; }
            sym->labels[w[1]] = fr;
        } else if (kw == QLatin1String("hit")) {
            double v[4];
            if (w.size() != 5) { ps.fault(QStringLiteral("hit LEFT TOP WIDTH HEIGHT")); continue; }
            bool good = true;
            // number() stands on the left of && so that it runs for all four words and reports
            // each bad one, even after an earlier one has failed.
            for (int i = 0; i < 4; ++i) good = ps.number(w[i + 1], v[i]) && good;
            if (good) sym->hitArea = QRectF(v[0], v[1], v[2], v[3]);
        } else if (kw == QLatin1String("sound") || kw == QLatin1String("stopsounds")) {
            const bool stop = kw == QLatin1String("stopsounds");
            bool good = false;
            int fr = w.size() >= 2 ? w[1].toInt(&good) : 0;
            if (!good || fr < 1 || w.size() != (stop ? 2 : 3)) {
                ps.fault(stop ? QStringLiteral("stopsounds FRAME") : QStringLiteral("sound FRAME FILE"));
                continue;
            }
            SoundCue cue;
            cue.frame = fr;
            cue.stop = stop;
            if (!stop) {
                cue.file = ps.assetPath(w[2], "sound");
                // assetPath has already reported the fault.
                if (cue.file.isEmpty()) continue;
                if (!QFileInfo::exists(cue.file)) ps.fault(QStringLiteral("missing sound %1").arg(cue.file));
                else if (!files::isRegularFile(cue.file)) ps.fault(QStringLiteral("sound %1 is not a regular file").arg(cue.file));
                else if (const QString bad = files::wavProblem(cue.file); !bad.isEmpty()) {
                    // Never handed to the player: it would play silence or garbage.
                    ps.fault(QStringLiteral("sound %1 %2").arg(cue.file, bad));
                    continue;
                }
            }
            sym->sounds.push_back(cue);
        } else if (kw == QLatin1String("art") || kw == QLatin1String("place") || kw == QLatin1String("text")) {
            Item it;
            // The item's index in the list, and so its place in the order of writing. Items copied
            // by `use` are numbered in the same sequence.
            it.order = static_cast<int>(sym->items.size());
            it.line = ps.line;
            // The index of the first option word: art and text have one positional word after the
            // keyword, place has two.
            int from = 2;
            if (kw == QLatin1String("art")) {
                if (w.size() < 2) { ps.fault(QStringLiteral("art FILE")); continue; }
                it.kind = ItemKind::Art;
                QString file = w[1];
                // What follows the # names one element of the SVG: bird.svg#wing takes the element
                // wing from bird.svg. The cache goes by file alone, so items showing different
                // elements share one renderer.
                int hash = file.indexOf(QLatin1Char('#'));
                if (hash >= 0) {
                    it.element = file.mid(hash + 1);
                    file = file.left(hash);
                }
                it.art = ps.svg(file);
                if (!it.art) continue;
                if (!it.element.isEmpty()) {
                    if (!it.art->renderer->elementExists(it.element)) {
                        ps.fault(QStringLiteral("no element %1 in %2").arg(it.element, file));
                        continue;
                    }
                    // One element is boxed by its own bounds; a whole picture, below, by the view
                    // box of the file.
                    it.artBox = it.art->renderer->boundsOnElement(it.element);
                } else {
                    it.artBox = it.art->renderer->viewBoxF();
                }
            } else if (kw == QLatin1String("place")) {
                if (w.size() < 3) { ps.fault(QStringLiteral("place NAME SYMBOL")); continue; }
                it.kind = ItemKind::Child;
                it.name = w[1];
                it.symbol = w[2];
                from = 3;
            } else {
                if (w.size() < 2) { ps.fault(QStringLiteral("text NAME")); continue; }
                it.kind = ItemKind::Text;
                it.name = w[1];
                it.text.format = TextFormat::defaults();
            }
            double w0 = 0, h0 = 0;
            options(from, [&](const QString& k, const QString& v) { return ps.itemOption(it, k, v, w0, h0); });
            if (it.kind == ItemKind::Text) it.text.box = QRectF(0, 0, w0, h0);
            // Counted before the item is added. When the count is refused, overflowed_ is set and
            // load() drops the whole library, so leaving the line half done does no harm.
            if (!grow(static_cast<qint64>(it.frames.ranges.size()))) break;
            addItem(std::move(it));
            // The pointer holds only until `items` next grows. Every branch that adds items
            // therefore sets lastItem again or clears it.
            lastItem = &sym->items.back();
        } else if (kw == QLatin1String("use")) {
            // The items of a layout, placed here as if written here.
            if (w.size() < 2) { ps.fault(QStringLiteral("use LAYOUT")); continue; }
            auto lay = layouts_.find(w[1]);
            if (lay == layouts_.end()) { ps.fault(QStringLiteral("unknown layout %1").arg(w[1])); continue; }
            FrameSet at = FrameSet::all();
            options(2, [&](const QString& k, const QString& v) {
                if (k != QLatin1String("frames")) return false;
                if (auto fs = FrameSet::parse(v)) at = *fs;
                else ps.fault(QStringLiteral("bad frames %1").arg(v));
                return true;
            });
            // Keys move by the same offset that shifted() gives the frames: under frames=10-20 a
            // layout's key at 3 lands on 12. Each layout range can meet each range of the use, so
            // 2 ranges used on 3 count as 6, the most that can result.
            const int offset = at.first() - 1;
            for (const Item& li : lay->second->items) {
                // Counted before it is made: its frames meet those of the use, and the keys.
                if (!grow(static_cast<qint64>(li.frames.ranges.size()) * static_cast<qint64>(at.ranges.size()) +
                          static_cast<qint64>(li.keys.size())))
                    break;
                // A copy, so that later `with` lines change this symbol's item and leave the
                // layout as it was for other uses.
                Item it = li;
                it.order = static_cast<int>(sym->items.size());
                // Faults found later by check() are reported with the file of the symbol, so the
                // line must be that of the `use`, not the one in the layout.
                it.line = ps.line;
                it.frames = shifted(li.frames, at);
                for (Keyframe& k : it.keys) k.frame += offset;
                // An item whose frames all fall outside those of the use is not added.
                if (it.frames.ranges.empty()) continue;
                addItem(std::move(it));
            }
            // A use may add many items or none, so no key line may follow it directly; a `with`
            // line picks the item first.
            lastItem = nullptr;
        } else if (kw == QLatin1String("with")) {
            // Changes an item written or used above: its place, frames, size or format.
            Item* it = w.size() >= 2 ? named(w[1]) : nullptr;
            if (!it) { ps.fault(QStringLiteral("with: no item %1 in %2").arg(w.size() >= 2 ? w[1] : QString(), sym->name)); continue; }
            // Starts from the present size, so that a line giving only w keeps the height.
            double w0 = it->text.box.width(), h0 = it->text.box.height();
            const FrameSet before = it->frames;
            options(2, [&](const QString& k, const QString& v) { return ps.itemOption(*it, k, v, w0, h0); });
            if (it->frames.ranges != before.ranges) {
                // Only additional ranges are counted; fewer ranges give nothing back.
                if (!grow(std::max<qint64>(0, qint64(it->frames.ranges.size()) - qint64(before.ranges.size())))) break;
                const auto index = static_cast<std::size_t>(it - sym->items.data());
                // The old frames go first, or the item's new ranges would meet its own old ones
                // and be left out by add().
                names.remove(it->name, before, index);
                names.add(it->name, it->frames, index);
            }
            if (it->kind == ItemKind::Text) it->text.box = QRectF(0, 0, w0, h0);
            // Key lines after this one add to the changed item, which is how an item that came
            // from a layout gets further keys.
            lastItem = it;
        } else if (kw == QLatin1String("key")) {
            if (!lastItem) { ps.fault(QStringLiteral("key without an item above it")); continue; }
            bool good = false;
            int fr = w.size() >= 2 ? w[1].toInt(&good) : 0;
            if (!good || fr < 1) { ps.fault(QStringLiteral("key FRAME")); continue; }
            if (!grow(1)) break;
            Keyframe k;
            k.frame = fr;
            // A key starts from the pose before it, so a line need name only what changes. For an
            // item at x=10 y=5, a key with x=20 followed by a key with alpha=0 leaves the second
            // at x=20 y=5.
            k.pose = lastItem->keys.empty() ? lastItem->pose : lastItem->keys.back().pose;
            options(2, [&](const QString& o, const QString& v) {
                if (ps.poseOption(o, v, k.pose)) return true;
                if (o == QLatin1String("ease")) {
                    if (v == QLatin1String("linear")) k.ease = Ease::Linear;
                    else if (v == QLatin1String("in")) k.ease = Ease::In;
                    else if (v == QLatin1String("out")) k.ease = Ease::Out;
                    else if (v == QLatin1String("inout")) k.ease = Ease::InOut;
                    else ps.fault(QStringLiteral("bad ease %1").arg(v));
                    return true;
                }
                return false;
            });
            // Equal frames are refused as well as falling ones, since poseAt divides by the
            // distance between two keys.
            if (!lastItem->keys.empty() && lastItem->keys.back().frame >= fr)
                ps.fault(QStringLiteral("keys must go forward in frames"));
            lastItem->keys.push_back(k);
        } else {
            ps.fault(QStringLiteral("unknown declaration %1").arg(kw));
        }
    }
    // No further symbol line comes to close the last symbol of the file.
    finishSymbol();
    return ps.ok;
}

// Layouts are not examined on their own; their items are seen in the symbols that use them. If any
// test fails, the symbols are cleared, so that find() returns none of them.
bool Library::check()
{
    bool ok = true;
    for (const auto& [name, sym] : symbols_) {
        for (const auto& it : sym->items) {
            if (it.kind == ItemKind::Child && !symbols_.count(it.symbol)) {
                qCWarning(lcAssets).noquote()
                    << QStringLiteral("%1:%2: unknown symbol %3").arg(sym->file).arg(it.line).arg(it.symbol);
                // The next test may use at() because this branch has already caught names that do
                // not exist.
                ok = false;
            } else if (it.kind == ItemKind::Child && it.startFrame > symbols_.at(it.symbol)->frames) {
                qCWarning(lcAssets).noquote() << QStringLiteral("%1:%2: frame %3 beyond the %4 frames of %5")
                                                     .arg(sym->file).arg(it.line).arg(it.startFrame)
                                                     .arg(symbols_.at(it.symbol)->frames).arg(it.symbol);
                ok = false;
            }
        }
    }

    // One walk of the symbols, children before their parents, without
    // recursion (chains may be long): a symbol that holds itself would never
    // finish building; one nested too deep or making too many props is refused
    // where it crosses the limit.
    struct Info {
        int state = 0;       // 1 on the walk's path, 2 done
        int depth = 0;       // levels of instances, the symbol's own included
        qint64 props = 0;    // props an instance makes below itself, at most, on one frame
        qint64 pictures = 0; // pictures it draws, its children's included, at most, on one frame
    };
    // References into the map are held while others are added, which unordered_map allows:
    // inserting never moves its elements.
    std::unordered_map<const Symbol*, Info> info;
    info.reserve(symbols_.size());
    struct Step {
        const Symbol* symbol;
        std::size_t next;
    };
    // The symbols being walked, from the top one down, each with the index of the item to look at
    // next. It takes the place of the call stack.
    std::vector<Step> path;
    const qint64 over = kMaxProps + 1;

    // Works out a symbol's totals from those of its children, which the walk has finished before.
    // For the peak on one frame it adds each item's weight where a range starts, takes it off
    // after the range ends, and keeps the highest sum.
    auto finish = [&](const Symbol* s) {
        Info& me = info[s];
        int depth = 0;
        bool childOverDepth = false, childOverProps = false;
        // Frames where each item's weight (props, pictures) starts and stops counting.
        struct Change {
            qint64 frame, props, pictures;
            bool operator<(const Change& o) const { return frame < o.frame; }
        };
        std::vector<Change> changes;
        for (const Item& it : s->items) {
            // A text or a placed child is one prop itself, and a picture is none; a child adds all
            // that it makes below itself.
            qint64 props = it.kind == ItemKind::Art ? 0 : 1;
            qint64 pictures = it.kind == ItemKind::Art ? 1 : 0;
            if (it.kind == ItemKind::Child) {
                if (const Symbol* c = find(it.symbol)) {
                    const Info& ci = info[c];
                    // A child still on the path is part of a loop that has been reported. It has
                    // no totals yet and is left out.
                    if (ci.state == 2) {
                        depth = std::max(depth, ci.depth);
                        // A fault that already lies in a child is not reported again for each of
                        // its parents.
                        childOverDepth = childOverDepth || ci.depth > kMaxNesting;
                        childOverProps = childOverProps || ci.props > kMaxProps || ci.pictures > kMaxPictures;
                        props += ci.props;
                        pictures += ci.pictures;
                    }
                }
            }
            for (auto [a, b] : it.frames.ranges) {
                if (a > s->frames) continue;
                changes.push_back({a, props, pictures});
                // The weight leaves on the frame after the last one. The sum is made in 64 bits,
                // and open ends are first cut to the symbol's frame count, so an item on 3- in a
                // symbol of 10 frames leaves at 11.
                changes.push_back({std::min<qint64>(b, s->frames) + 1, -props, -pictures});
            }
        }
        std::sort(changes.begin(), changes.end());
        qint64 nowProps = 0, nowPictures = 0, most = 0, mostPictures = 0;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            nowProps += changes[i].props;
            nowPictures += changes[i].pictures;
            // Changes on one frame come out of the sort in no fixed order, so the sum is read only
            // after the last of them. Where one item ends on 5 and another starts on 6, both
            // changes fall on 6 and the two are never counted together.
            if (i + 1 == changes.size() || changes[i + 1].frame != changes[i].frame) {
                most = std::max(most, nowProps);
                mostPictures = std::max(mostPictures, nowPictures);
            }
        }
        // A symbol without children has depth 1. The totals are capped just past their limits:
        // still enough to show the excess, but parents that add them up many times cannot
        // overflow.
        me.depth = std::min(depth + 1, kMaxNesting + 2);
        me.props = std::min(most, over);
        me.pictures = std::min(mostPictures, kMaxPictures + 1);
        me.state = 2;
        if (me.depth > kMaxNesting && !childOverDepth) {
            qCWarning(lcAssets).noquote() << QStringLiteral("%1:%2: symbol %3 nests instances deeper than %4 levels")
                                                 .arg(s->file).arg(s->line).arg(s->name).arg(kMaxNesting);
            ok = false;
        }
        if (me.props > kMaxProps && !childOverProps) {
            qCWarning(lcAssets).noquote() << QStringLiteral("%1:%2: symbol %3 makes more than %4 props on one frame")
                                                 .arg(s->file).arg(s->line).arg(s->name).arg(kMaxProps);
            ok = false;
        } else if (me.pictures > kMaxPictures && !childOverProps) {
            qCWarning(lcAssets).noquote() << QStringLiteral("%1:%2: symbol %3 draws more than %4 pictures on one frame")
                                                 .arg(s->file).arg(s->line).arg(s->name).arg(kMaxPictures);
            ok = false;
        }
    };

    for (const auto& [name, top] : symbols_) {
        // A symbol reached earlier as someone's child is already done, so each one is walked once
        // however many others place it.
        if (info[top.get()].state != 0) continue;
        info[top.get()].state = 1;
        path.push_back({top.get(), 0});
        while (!path.empty()) {
            const Symbol* s = path.back().symbol;
            // All the items have been looked at, so the children's totals are ready and the symbol
            // can be finished.
            if (path.back().next == s->items.size()) {
                path.pop_back();
                finish(s);
                continue;
            }
            const Item& it = s->items[path.back().next++];
            if (it.kind != ItemKind::Child) continue;
            const Symbol* c = find(it.symbol);
            // An unknown child was reported by the loop at the start of check().
            if (!c) continue;
            Info& ci = info[c];
            // The child is still on the path, so the symbol would contain itself. It is not pushed
            // again, which lets the walk end and look at the remaining items.
            if (ci.state == 1) {
                qCWarning(lcAssets).noquote()
                    << QStringLiteral("%1:%2: %3 holds itself").arg(s->file).arg(it.line).arg(it.symbol);
                ok = false;
            } else if (ci.state == 0) {
                // Marked when pushed, so that a line further down that leads back to it is seen as
                // a loop.
                ci.state = 1;
                path.push_back({c, 0});
            }
        }
    }
    if (!ok) symbols_.clear();
    return ok;
}

}
