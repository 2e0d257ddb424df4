#pragma once
#include <QRectF>
#include <QString>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include "platform/TextFormat.h"

class QSvgRenderer;

namespace lab {

// Which frames an item is on: "3", "2-5", "4-", "1,3,6-8".
struct FrameSet {
    std::vector<std::pair<int, int>> ranges;  // inclusive; INT_MAX for an open end
    bool contains(int f) const;
    int first() const;
    int lastBounded() const;  // the highest closed end, or the first of an open range
    static std::optional<FrameSet> parse(const QString& s);
    static FrameSet all() { return FrameSet{{{1, INT_MAX}}}; }
};

// Transform of an item relative to its parent.
struct Pose {
    double x = 0, y = 0, sx = 1, sy = 1, rot = 0, alpha = 1;
};

enum class Ease { Linear, In, Out, InOut };

struct Keyframe {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::Linear;
};

// One SVG file, parsed once and shared.
struct SvgArt {
    QString path;
    std::unique_ptr<QSvgRenderer> renderer;
    ~SvgArt();
};

struct TextSpec {
    QRectF box;
    TextFormat format;
    AutoSize autoSize = AutoSize::None;
    bool wrap = false;
    bool multiline = true;
    bool mouse = true;
    bool input = false;
    bool password = false;
    QString value;
};

enum class ItemKind { Art, Child, Text };

// An item of a symbol's timeline: a picture, a child instance or a text field.
struct Item {
    ItemKind kind = ItemKind::Art;
    int order = 0;  // position among the symbol's items
    QString name;   // instance name (child, text)
    QString symbol; // child's symbol
    FrameSet frames = FrameSet::all();
    Pose pose;
    std::vector<Keyframe> keys;
    bool visible = true;
    int startFrame = 1;  // child: the frame its instances start on (frame=)
    // art
    std::shared_ptr<SvgArt> art;
    QString element;  // SVG element id, or empty for the whole picture
    QRectF artBox;    // the picture's box in the item's space
    TextSpec text;
    int line = 0;

    bool tweened() const { return !keys.empty(); }
    Pose poseAt(int frame) const;
};

struct SoundCue {
    int frame = 1;
    QString file;  // absolute path; empty with stop
    bool stop = false;
};

struct Symbol {
    QString name;
    QString className;
    QString file;  // library.txt it comes from
    int line = 0;  // where it is declared
    int frames = 1;
    std::map<QString, int> labels;
    std::optional<QRectF> hitArea;
    std::vector<Item> items;
    std::vector<SoundCue> sounds;
    bool hasArt = false;
    bool autoPlay = true;  // instances play from creation (play=0: they stay on frame 1)
    bool layout = false;   // a layout: items that `use` copies into a symbol

    int frameOfLabel(const QString& label) const;  // 0 when absent
    QString labelOf(int frame) const;             // the label on exactly that frame
};

// The symbols of one module (with those it includes).
class Library {
public:
    // Limits of what one library may build: levels of instances inside one
    // another (the symbol's own included), props one instance makes and
    // pictures it draws on any one of its frames, and includes inside one
    // another.
    static constexpr int kMaxNesting = 256;
    static constexpr qint64 kMaxProps = 100000;
    static constexpr qint64 kMaxPictures = 100000;
    static constexpr int kMaxIncludeDepth = 16;
    static constexpr qint64 kMaxEntries = 200000;

    // Loads assets/<module>/library.txt under `assetsRoot`. Reports every fault
    // with path and line; returns false if there was any. Pictures and sounds
    // must lie inside `assetsRoot`; includes name one of its folders.
    bool load(const QString& assetsRoot, const QString& module);
    // Loads one library file directly.
    bool loadFile(const QString& path, const QString& assetsRoot);
    const Symbol* find(const QString& name) const;
    bool has(const QString& name) const { return find(name) != nullptr; }
    const std::map<QString, std::shared_ptr<Symbol>>& symbols() const { return symbols_; }
private:
    bool check();
    // Frame ranges of the props and pictures the library holds, written or
    // copied by `use`, and their keys; past kMaxEntries the library is
    // refused at that line, before anything is built.
    qint64 entries_ = 0;
    bool overflowed_ = false;
    std::map<QString, std::shared_ptr<Symbol>> symbols_;
    std::map<QString, std::shared_ptr<Symbol>> layouts_;
    std::vector<QString> loaded_;
    int includeDepth_ = 0;
};

}
