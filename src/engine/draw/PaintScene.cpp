#include "engine/draw/PaintScene.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "engine/draw/Assets.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Walk.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr float kFaintestAlpha = 0.003f;

/// Over all painters, so that one never takes another's record for its own.
std::uint64_t lastStamp = 0;

bool hidesAll(const Placed& placed, const Rect& screen) {
    const bool upright = placed.transform.xAxis.y == 0 && placed.transform.yAxis.x == 0;
    return upright && placed.alpha >= 1 && placed.transform.bounds(placed.rect).intersection(placed.clip) == screen &&
           placed.node->graphic()->isOpaque();
}

bool liesAsBefore(const PaintRecord& record, const Placed& placed) {
    return record.rect == placed.rect && record.clip == placed.clip && record.alpha == placed.alpha &&
           record.transform.xAxis == placed.transform.xAxis && record.transform.yAxis == placed.transform.yAxis &&
           record.transform.origin == placed.transform.origin;
}

/// One step of painting, in the order drawn.
struct Step {
    enum class Kind { enter, graphic, reuse, leave };
    Kind kind = Kind::graphic;
    Placed placed;
    /// To reuse: where it lies in the list before.
    ListPlace before;
    /// To enter: what it paints hides everything painted before. To leave: it may not be reused.
    bool flag = false;
};

/// Walks the scene for what is to be painted, leaving out what lies under a full screen, and what is to be copied
/// from the list before. What is drawn later may still hide all before it: the steps are painted once all are known.
class Steps final : public WalkGuide {
public:
    /// Without `before` everything is painted afresh; without `records` the nodes are left as they are.
    Steps(std::vector<Step>& steps, const DrawList* before, std::uint64_t trustedFrom, bool records, const Rect& screen)
        : steps_(steps), before_(before), trustedFrom_(trustedFrom), records_(records), screen_(screen) {}

    /// A layer hid everything painted before it, whose records then tell of no list.
    bool layerHidAll() const { return layerHidAll_; }

    bool enter(const Placed& placed) override {
        Node& node = *placed.node;
        if (layered_ || (open_.empty() && rootLeft_)) {
            layered_ = true;
            open_.push_back({placed, std::nullopt, true});
            addGraphic(placed);
            return true;
        }
        const std::optional<ListPlace> before = whereBefore(node);
        if (before && !node.needsRepaint() && !node.paintRecord().split && liesAsBefore(node.paintRecord(), placed)) {
            if (node.paintRecord().hidesBefore) hideBefore();
            steps_.push_back({Step::Kind::reuse, placed, *before});
            return false;
        }
        if (records_) node.clearRepaint();
        open_.push_back({placed, before, false});
        steps_.push_back({Step::Kind::enter, placed});
        addGraphic(placed);
        return true;
    }

    void leave(const Placed& placed) override {
        const Open open = open_.back();
        open_.pop_back();
        rootLeft_ = rootLeft_ || open_.empty();
        if (!layered_) steps_.push_back({Step::Kind::leave, placed, {}, open.hasLayer});
        if (open_.empty()) layered_ = false;
    }

    void passOver(Node& child, bool later) override {
        if (!later) {
            // It is not in this list, and next time it cannot be found there.
            if (records_) child.paintRecord().stamp = 0;
            return;
        }
        for (Open& open : open_) open.hasLayer = true;
    }

private:
    struct Open {
        Placed placed;
        /// Where it began in the list before, if it is there.
        std::optional<ListPlace> before;
        bool hasLayer = false;
    };

    /// Where the node's last painting lies in the list before, if that painting is there.
    std::optional<ListPlace> whereBefore(Node& node) const {
        const PaintRecord& record = node.paintRecord();
        if (!before_ || record.stamp == 0 || record.stamp < trustedFrom_) return std::nullopt;
        if (open_.empty()) return record.parentStamp == 0 ? std::optional(record.offset) : std::nullopt;
        const Open& parent = open_.back();
        if (!parent.before || record.parentStamp != parent.placed.node->paintRecord().stamp) return std::nullopt;
        return *parent.before + record.offset;
    }

    void addGraphic(const Placed& placed) {
        const Graphic* graphic = placed.node->graphic();
        if (!graphic || !graphic->visible() || placed.alpha < kFaintestAlpha) return;
        if (hidesAll(placed, screen_)) hideBefore();
        steps_.push_back({Step::Kind::graphic, placed});
    }

    /// What lies under a full screen is left out, so that its glyphs and pictures need not even be rendered.
    void hideBefore() {
        steps_.clear();
        if (layered_) {
            layerHidAll_ = true;
            return;
        }
        for (const Open& open : open_) steps_.push_back({Step::Kind::enter, open.placed, {}, true});
    }

    std::vector<Step>& steps_;
    const DrawList* before_;
    std::uint64_t trustedFrom_;
    bool records_;
    Rect screen_;
    std::vector<Open> open_;
    bool rootLeft_ = false;
    bool layered_ = false;
    bool layerHidAll_ = false;
};

/// Paints the steps, and records where each subtree that was entered lies in the list.
class Steps2List {
public:
    Steps2List(Painter& painter, DrawList& list, const DrawList* before)
        : painter_(painter), list_(list), before_(before) {}

    void enter(const Step& step) { open_.push_back({step.placed.node, list_.end(), ++lastStamp, step.flag}); }

    void draw(Graphic& graphic, const Rect& rect) {
        const int clears = painter_.clears();
        // Hidden after a failure, or the same error would be logged every frame.
        if (!log::guarded("drawing", [&] { graphic.draw(painter_, rect); })) graphic.setVisible(false);
        if (painter_.clears() == clears) return;
        // Outside every subtree recorded: on a layer, after the records of all else were made.
        clearedOutside_ = clearedOutside_ || open_.empty();
        restartOpen();
    }

    /// The list was emptied where no open subtree could start again, so that records made before tell of nothing.
    bool clearedOutside() const { return clearedOutside_; }

    void reuse(const Step& step) {
        PaintRecord& record = step.placed.node->paintRecord();
        if (record.hidesBefore) {
            painter_.clear();
            restartOpen();
        }
        const ListPlace at = list_.end();
        painter_.append(*before_, step.before, record.count);
        if (record.count.pieces > 0) {
            list_.reused.push_back({at.pieces, step.before.pieces, record.count.pieces});
        }
        place(record, step.placed, at);
    }

    void leave(const Step& step) {
        const Open open = open_.back();
        open_.pop_back();
        PaintRecord& record = step.placed.node->paintRecord();
        record.split = step.flag;
        record.stamp = open.stamp;
        record.hidesBefore = open.hidesBefore;
        record.count = list_.end() - open.start;
        place(record, step.placed, open.start);
    }

private:
    struct Open {
        Node* node;
        ListPlace start;
        std::uint64_t stamp;
        bool hidesBefore;
    };

    void place(PaintRecord& record, const Placed& placed, const ListPlace& start) const {
        record.rect = placed.rect;
        record.transform = placed.transform;
        record.clip = placed.clip;
        record.alpha = placed.alpha;
        record.parentStamp = open_.empty() ? 0 : open_.back().stamp;
        record.offset = start - (open_.empty() ? ListPlace{} : open_.back().start);
    }

    /// The list was emptied: what is open starts again from its beginning, and what it held before is gone, so the
    /// records made within it so far lie in no list.
    void restartOpen() {
        for (Open& open : open_) open = {open.node, {}, ++lastStamp, true};
    }

    Painter& painter_;
    DrawList& list_;
    const DrawList* before_;
    std::vector<Open> open_;
    bool clearedOutside_ = false;
};

struct Painting {
    Scene& scene;
    const Rect& viewport;
    Drafts drafts;
};

/// Returns whether a layer hid all before it, so that the records of what lay under it tell of no list.
bool paintOnce(const Painting& painting, DrawList& list, const DrawList* before, std::uint64_t trustedFrom,
               ScenePainter::Work* work) {
    Scene& scene = painting.scene;
    Atlas& atlas = scene.assets().atlas();
    const float scale = painting.viewport.width() / scene.canvasSize().x;
    const Transform toScreen{{scale, 0}, {0, -scale}, {painting.viewport.min.x, painting.viewport.max.y}};
    std::vector<Step> steps;
    const bool records = work != nullptr;
    Steps walk(steps, before, trustedFrom, records, scene.canvas().rect());
    walkScene(scene.canvas(), walk);

    Painter painter(list, atlas.white(), scale);
    painter.allowsDrafts = painting.drafts == Drafts::allowed;
    Steps2List record(painter, list, before);
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Kind::enter:
                if (records) record.enter(step);
                break;
            case Step::Kind::leave:
                if (records) record.leave(step);
                break;
            case Step::Kind::reuse:
                record.reuse(step);
                if (work) ++work->reused;
                break;
            case Step::Kind::graphic: {
                const Placed& placed = step.placed;
                Graphic* graphic = placed.node->graphic();
                painter.setTransform(toScreen * placed.transform);
                painter.setClip(toScreen.bounds(placed.clip));
                painter.setAlpha(placed.alpha);
                painter.beginPiece(graphic);
                record.draw(*graphic, placed.rect);
                if (work) ++work->drawn;
                break;
            }
        }
    }
    return walk.layerHidAll() || record.clearedOutside();
}

bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && std::ranges::equal(a.color, b.color) && a.uv == b.uv;
}

/// Where a piece's vertices and indices end: at the next piece's, or at the list's end.
ListPlace pieceEnd(const DrawList& list, std::size_t piece) {
    if (piece + 1 < list.pieces.size()) {
        const Piece& next = list.pieces[piece + 1];
        return {next.firstVertex, next.firstIndex};
    }
    return list.end();
}

/// The piece that holds the index.
std::size_t pieceAt(const DrawList& list, int index) {
    const auto after = std::ranges::upper_bound(list.pieces, index, {}, &Piece::firstIndex);
    return after == list.pieces.begin() ? 0 : static_cast<std::size_t>(after - list.pieces.begin() - 1);
}

}  // namespace

std::optional<std::size_t> firstDifference(const DrawList& a, const DrawList& b) {
    const std::size_t common = std::min(a.pieces.size(), b.pieces.size());
    for (std::size_t i = 0; i < common; ++i) {
        const Piece& x = a.pieces[i];
        const Piece& y = b.pieces[i];
        const ListPlace xEnd = pieceEnd(a, i);
        const ListPlace yEnd = pieceEnd(b, i);
        if (x.source != y.source || x.firstVertex != y.firstVertex || x.firstIndex != y.firstIndex ||
            xEnd.vertices != yEnd.vertices || xEnd.indices != yEnd.indices ||
            !std::equal(a.vertices.begin() + x.firstVertex, a.vertices.begin() + xEnd.vertices,
                        b.vertices.begin() + y.firstVertex, sameVertex) ||
            !std::equal(a.indices.begin() + x.firstIndex, a.indices.begin() + xEnd.indices,
                        b.indices.begin() + y.firstIndex)) {
            return i;
        }
    }
    std::optional<std::size_t> first;
    if (a.pieces.size() != b.pieces.size() || a.vertices.size() != b.vertices.size() ||
        a.indices.size() != b.indices.size()) {
        first = common;
    }
    const auto earliest = [&](int index) {
        const std::size_t piece = pieceAt(a, index);
        if (!first || piece < *first) first = piece;
    };
    const auto batch = [](const Batch& x) { return std::tuple(x.texture, x.clip, x.firstVertex, x.firstIndex); };
    const auto batchPart = std::ranges::mismatch(a.batches, b.batches, {}, batch, batch);
    if (batchPart.in1 != a.batches.end()) earliest(batchPart.in1->firstIndex);
    if (batchPart.in1 == a.batches.end() && batchPart.in2 != b.batches.end()) earliest(batchPart.in2->firstIndex);
    const auto cover = [](const Cover& x) { return std::tuple(x.rect, x.firstIndex); };
    const auto coverPart = std::ranges::mismatch(a.covers, b.covers, {}, cover, cover);
    if (coverPart.in1 != a.covers.end()) earliest(coverPart.in1->firstIndex);
    if (coverPart.in1 == a.covers.end() && coverPart.in2 != b.covers.end()) earliest(coverPart.in2->firstIndex);
    return first;
}

void paintScene(Scene& scene, const Rect& viewport, DrawList& list, Drafts drafts) {
    scene.assets().collectDrawnPictures();
    do {
        paintOnce({scene, viewport, drafts}, list, nullptr, 0, nullptr);
    } while (scene.assets().atlas().trim(list));
    list.serial = 0;
    list.previousSerial = 0;
}

std::uint64_t ScenePainter::latestStamp() {
    return lastStamp;
}

const DrawList& ScenePainter::paint(Scene& scene, const Rect& viewport, Drafts drafts) {
    scene.assets().collectDrawnPictures();
    const DrawList& before = lists_[current_];
    current_ = 1 - current_;
    DrawList& list = lists_[current_];
    work_ = {};
    // What changes how everything is drawn; and another painter's records, which lie in its own lists.
    const bool viewMoved = std::exchange(viewport_, viewport) != viewport;
    const bool draftsChanged = std::exchange(drafts_, drafts) != drafts;
    const std::uint64_t revision = scene.assets().revision();
    const bool assetsChanged = std::exchange(assetsRevision_, revision) != revision;
    if (viewMoved || draftsChanged || assetsChanged || lastStamp != stampAfterLast_ || before.serial == 0) {
        trustedFrom_ = lastStamp + 1;
    }
    bool layerHidAll = paintOnce({scene, viewport, drafts}, list, &before, trustedFrom_, &work_);
    while (scene.assets().atlas().trim(list)) {
        // Its pictures and glyphs were moved: nothing painted before can be copied.
        trustedFrom_ = lastStamp + 1;
        assetsRevision_ = scene.assets().revision();
        work_ = {};
        layerHidAll = paintOnce({scene, viewport, drafts}, list, nullptr, trustedFrom_, &work_);
    }
    // What lay under it was walked but left out of the list: its records tell of a painting that is not there.
    if (layerHidAll) trustedFrom_ = lastStamp + 1;
    list.previousSerial = list.reused.empty() ? 0 : before.serial;
    list.serial = ++lastStamp;
    stampAfterLast_ = lastStamp;
    return list;
}

}  // namespace engine
