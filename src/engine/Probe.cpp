/*
 * Stands in for a player: it finds items in the Qt item tree by target, checks that they show and
 * can be hit, and sends mouse, wheel and key events to the stage's window. `FindAll` settles the
 * layout, narrows the visible items one step of the target at a time, and drops at the end what
 * clipping hides. Actions on a target first go through `Reach`, which gives a point in the world
 * or throws `ProbeError`. Sending an event moves no clock; the composed gestures call `Step` or
 * `Advance` between events, and `Advance` holds the one loop that runs the application.
 */
#include "engine/Probe.h"

#include "engine/Http.h"
#include "engine/qt/InputRouter.h"
#include "engine/qt/Node.h"
#include "engine/qt/Placement.h"
#include "engine/qt/Stage.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <fmt/format.h>
#include <ranges>

namespace Tovrik {
namespace {

// Compared with each item's own opacity, not with the product down the tree: a child at 0.1 in a
// parent at 0.1 still counts as seen, though it is drawn at 0.01.
constexpr qreal FAINTEST = 0.02;
constexpr int DRAG_FRAMES = 10;
constexpr int REST_FRAMES = 15;

/// The part of the item that its parents and the screen leave uncut, in the canvas; none if it has none.
std::optional<QRectF> ShownRect(const QQuickItem* item)
{
    // Starts from the whole box in the canvas; the loop then cuts it by each ancestor that clips,
    // so ancestors that do not clip let it stick out.
    QRectF rect = CanvasTransform(item).mapRect(QRectF({}, item->size()));
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (!above->clip())
            continue;
        const bool isCanvas = above == &Stage::Current().Canvas();
        const QRectF clip = CanvasTransform(isCanvas ? nullptr : above).mapRect(QRectF({}, above->size()));
        // Qt finds no intersection with a rectangle that has no area, so an item without width or
        // height is judged by its centre instead. Otherwise a bare holder of size 0x0 would never
        // count as shown.
        if (rect.isEmpty() ? !clip.contains(rect.center()) : !clip.intersects(rect))
            return std::nullopt;
        // Later clips are tested against what is left: a box from 0 to 100 cut to 0 to 60 is gone
        // if the next clip covers only 80 to 120.
        if (!rect.isEmpty())
            rect &= clip;
    }
    return rect;
}

/// Calls `visit` for each item below `parent` that is neither inactive nor faded out.
void Walk(const QQuickItem* parent, const std::function<void(QQuickItem*)>& visit)
{
    for (QQuickItem* child : ChildrenOf(parent)) {
        if (child->isVisible() && child->opacity() >= FAINTEST) {
            // The parent comes before its children, which gives the results the order of the tree.
            // A hidden or faded item ends the descent, so nothing below it is visited.
            visit(child);
            Walk(child, visit);
        }
    }
}

/// Whether `Walk` would come to the item: it and every item above it is active and not faded out.
bool IsSeen(const QQuickItem* item)
{
    // Qt's `isVisible` already takes the parents into account, but `opacity` is the item's own
    // value, so a faded parent is noticed only by climbing to it.
    for (; item; item = item->parentItem())
        if (!item->isVisible() || item->opacity() < FAINTEST)
            return false;
    return true;
}

std::string TextOf(const QQuickItem* item)
{
    // This property wins as soon as it exists, even when its value is empty, so the Qt text is not
    // consulted then.
    if (const QVariant text = item->property(PLAIN_TEXT_PROPERTY); text.isValid())
        return text.toString().toStdString();
    const bool isQtText = item->inherits("QQuickText") || item->inherits("QQuickTextInput");
    return isQtText ? item->property("text").toString().toStdString() : "";
}

/// Calls `visit` for each text that can be seen below `parent`.
void WalkTexts(const QQuickItem* parent, const std::function<void(QQuickItem*, const std::string&)>& visit)
{
    Walk(parent, [&](QQuickItem* item) {
        if (const std::string text = TextOf(item); !text.empty() && ShownRect(item))
            visit(item, text);
    });
}

/// The items below any of `scopes` that match one step of a target.
std::vector<QQuickItem*> MatchStep(const std::vector<QQuickItem*>& scopes, const QString& step)
{
    // Only the last bracketed number is the index, and it is taken off before the quotes are
    // looked at: `"Buy"[1]` is the second text that reads Buy.
    static const QRegularExpression INDEXED(R"(^(.*)\[(\d+)\]$)");
    const QRegularExpressionMatch indexed = INDEXED.match(step);
    const QString name = indexed.hasMatch() ? indexed.captured(1) : step;
    const bool isText = name.size() >= 2 && name.startsWith('"') && name.endsWith('"');
    const std::string text = isText ? name.mid(1, name.size() - 2).toStdString() : "";

    std::vector<QQuickItem*> found;
    for (const QQuickItem* scope : scopes) {
        Walk(scope, [&](QQuickItem* item) {
            const bool matches =
                isText ? Probe::TextMatches(TextOf(item), text) : IsSameName(NameOf(item), name);
            // Scopes can lie inside each other: with a `Store` in a `Store`, one `btn_Buy` is
            // reached from both. Counted twice, it would shift the indexes.
            if (matches && std::ranges::find(found, item) == found.end())
                found.push_back(item);
        });
    }
    if (!indexed.hasMatch())
        return found;
    // Counts from 0 over the finds of all scopes together. Clipping has not been judged yet, so
    // items scrolled out of a list count too; an index past the end matches nothing.
    const std::size_t index = indexed.captured(2).toUInt();
    return index < found.size() ? std::vector{found[index]} : std::vector<QQuickItem*>();
}

void PrintTree(const QQuickItem* parent, int depth, std::string& lines)
{
    for (const QQuickItem* child : ChildrenOf(parent)) {
        if (!child->isVisible() || child->opacity() < FAINTEST)
            continue;
        const std::string name = NameOf(child).toStdString();
        const std::string text = TextOf(child);
        const bool listed = !name.empty() || !text.empty();
        if (listed) {
            const QRect box = CanvasTransform(child).mapRect(QRectF({}, child->size())).toRect();
            // The empty string padded to `depth * 2` makes the indent, so a line at depth 2 starts
            // with four spaces.
            lines += fmt::format("{:{}}{}{}  ({},{} {}x{}){}\n", "", depth * 2, name,
                                 text.empty() ? "" : fmt::format("{}\"{}\"", name.empty() ? "" : " ", text),
                                 box.x(), box.y(), box.width(), box.height(),
                                 ShownRect(child) ? "" : " out of view");
        }
        // Adds one level only if this item got a line of its own, so children of an item with
        // neither name nor text move up to its depth.
        PrintTree(child, depth + listed, lines);
    }
}

QPointF InWindow(Vector2 world)
{
    return Stage::Current().Canvas().mapToScene(WorldToCanvas(world));
}

// `changed` is the button that the event is about, `held` the buttons that are down after it: a
// press has the left button in both, a release only in `changed`.
void SendMouse(QEvent::Type type, Vector2 point, Qt::MouseButton changed, Qt::MouseButtons held)
{
    QMouseEvent event(type, InWindow(point), InWindow(point), changed, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
}

void SendKey(QEvent::Type type, int key, const QString& text = {}, int scanCode = 0)
{
    QKeyEvent event(type, key, Qt::NoModifier, static_cast<quint32>(scanCode), 0, 0, text);
    QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
}

} // namespace

void Probe::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        Advance(FRAME);
}

void Probe::Advance(TimeSpan time, TimeSpan frame)
{
    // The last frame is cut short to fit: 50 ms in frames of 20 ms runs 20, 20 and 10. `frame`
    // must be above zero, or `time` never runs down.
    for (; time > TimeSpan() && !Application::HasQuit(); time -= frame) {
        // Waits before the step, so that the frame about to run finds the answers already there.
        if (WaitsForRequests && !Http::WaitForRequests())
            throw ProbeError("a web request got no answer");
        application.Step(std::min(time, frame));
        if (AfterFrame)
            AfterFrame();
    }
}

std::vector<Handle<SceneObject>> Probe::FindAll(std::string_view target) const
{
    // A slash inside quotes does not split: `Store/"1/2"` has the steps `Store` and `"1/2"`. A
    // target of slashes alone has no step and is refused as empty.
    static const QRegularExpression STEP(R"((?:"[^"]*"|[^/"])+)");
    Stage::Current().SettleLayout();
    std::vector<QQuickItem*> items{&Stage::Current().Canvas()};
    auto steps = STEP.globalMatch(ToQt(target));
    if (!steps.hasNext())
        throw ProbeError("the target is empty");
    while (steps.hasNext())
        items = MatchStep(items, steps.next().captured());

    // Only the final matches must show. A parent on the way may itself be clipped away while a
    // child that sticks out of it is still in view.
    std::vector<Handle<SceneObject>> objects;
    for (QQuickItem* item : items)
        if (ShownRect(item))
            objects.push_back(ObjectOf(item));
    return objects;
}

Handle<SceneObject> Probe::Find(std::string_view target) const
{
    const auto objects = FindAll(target);
    if (objects.empty())
        throw ProbeError(fmt::format("{} is not on screen", target));
    return objects.front();
}

std::vector<std::string> Probe::Texts(const SceneObject& object) const
{
    std::vector<std::string> texts;
    if (std::string own = TextOf(ItemOf(object)); !own.empty())
        texts.push_back(std::move(own));
    WalkTexts(ItemOf(object), [&](QQuickItem*, const std::string& text) { texts.push_back(text); });
    return texts;
}

bool Probe::TextMatches(std::string_view shown, std::string_view wanted)
{
    // `Buy*` matches "Buy 3", and `*` alone matches whatever is not empty. An empty text matches
    // nothing, not even an empty wish.
    if (wanted.ends_with('*'))
        return !shown.empty() && shown.starts_with(wanted.substr(0, wanted.size() - 1));
    return !shown.empty() && shown == wanted;
}

Vector2 Probe::Reach(std::string_view target) const
{
    // Called for its exception: a target that is missing is reported as such, even when input is
    // off as well.
    Find(target);
    if (!Input::IsEnabled())
        throw ProbeError("input is switched off");
    // Tries the matches in tree order and returns the first that can be reached. If none can, the
    // reason of the last one is put after the target, which is why those messages begin with a
    // verb.
    std::string obstacle;
    for (const Handle<SceneObject>& object : FindAll(target)) {
        try {
            return Reach(*object);
        } catch (const ProbeError& error) {
            obstacle = error.what();
        }
    }
    throw ProbeError(fmt::format("{} {}", target, obstacle));
}

Vector2 Probe::Reach(const SceneObject& object) const
{
    if (!Input::IsEnabled())
        throw ProbeError("input is switched off");
    const std::optional<QRectF> shown = ShownRect(ItemOf(object));
    if (!IsSeen(ItemOf(object)) || !shown)
        throw ProbeError("is not on screen");
    // Takes the centre of the part that shows, not of the whole item: a button from 0 to 100 that
    // is cut at 60 is touched at 30.
    const Vector2 centre = CanvasToWorld(shown->center());
    const Handle<SceneObject> hit = Input::ObjectAt(centre);
    if (!ItemOf(object)->isEnabled() || !hit)
        throw ProbeError("takes no input");
    // The hit may be a part of the object, such as the label on a button, or something around it,
    // such as a row that takes the touch for its text. Anything else lies on top.
    if (!hit->IsWithin(object) && !object.IsWithin(*hit))
        throw ProbeError("is covered by " + hit->Path());
    return centre;
}

void Probe::TapAt(Vector2 point)
{
    PointerDown(point);
    // Runs a frame between press and release, so that the application gets to act on the press by
    // itself.
    Step();
    PointerUp(point);
    Step();
}

void Probe::Hold(std::string_view target, TimeSpan time)
{
    const Vector2 point = Reach(target);
    PointerDown(point);
    Advance(time);
    PointerUp(point);
    Step();
}

void Probe::Drag(std::string_view target, Vector2 distance)
{
    const Vector2 from = Reach(target);
    PointerDown(from);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Step();
        // Moves in ten equal parts, one a frame: a distance of 200 goes to 20, 40 and so on up to
        // 200.
        PointerMove(from + distance * static_cast<float>(frame) / DRAG_FRAMES);
    }
    // These frames bring no move, which puts 0.3 s of the stepped clock between the last move and
    // the release.
    Step(REST_FRAMES);
    PointerUp(from + distance);
    Step();
}

void Probe::Wheel(std::string_view target, int notches)
{
    const QPointF point = InWindow(Reach(target));
    // Qt counts 120 units of angle for one notch, so -2 notches send -240. The pixel delta stays
    // empty, as with a plain mouse wheel.
    QWheelEvent event(point, point, {}, {0, notches * 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
    Step();
}

void Probe::PressKeys(const std::vector<KeyCode>& keys)
{
    for (const KeyCode key : keys)
        KeyDown(key);
    Step();
    // Released in reverse, so that a modifier pressed first is still down when the key after it
    // comes up.
    for (const KeyCode key : keys | std::views::reverse)
        KeyUp(key);
    Step();
}

void Probe::KeyDown(KeyCode key, char32_t printedAs)
{
    // Qt's codes for letters are those of the capitals, so `printedAs` is raised first. The scan
    // code still comes from `key`, so the place on the keyboard stays the same. `KeyUp` needs the
    // same `printedAs`, or it releases another key code.
    const int printed = printedAs ? static_cast<int>(QChar::toUpper(printedAs)) : ToQtKey(key);
    SendKey(QEvent::KeyPress, printed, {}, ToScanCode(key));
}

void Probe::KeyUp(KeyCode key, char32_t printedAs)
{
    const int printed = printedAs ? static_cast<int>(QChar::toUpper(printedAs)) : ToQtKey(key);
    SendKey(QEvent::KeyRelease, printed, {}, ToScanCode(key));
}

void Probe::Type(std::string_view text)
{
    const QQuickItem* focused = Stage::Current().Window().activeFocusItem();
    if (!focused || !focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        throw ProbeError("no text field has the focus");
    // Goes by whole code points, so that a character that takes two UTF-16 units is sent as one
    // key press.
    for (const char32_t character : ToQt(text).toUcs4()) {
        const auto key = static_cast<int>(QChar::toUpper(character));
        SendKey(QEvent::KeyPress, key, QString::fromUcs4(&character, 1));
        SendKey(QEvent::KeyRelease, key);
    }
    Step();
}

void Probe::PointerDown(Vector2 point)
{
    SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void Probe::PointerMove(Vector2 point)
{
    // No button changes in a move; the held one is reported so that Qt can tell a drag from a
    // hover.
    SendMouse(QEvent::MouseMove, point, Qt::NoButton, Input::IsPointerHeld() ? Qt::LeftButton : Qt::NoButton);
}

void Probe::PointerUp(Vector2 point)
{
    SendMouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

std::string Probe::Tree() const
{
    Stage::Current().SettleLayout();
    std::string lines;
    PrintTree(&Stage::Current().Canvas(), 0, lines);
    return lines;
}

std::vector<std::string> Probe::OverflowingTexts() const
{
    Stage::Current().SettleLayout();
    std::vector<std::string> found;
    WalkTexts(&Stage::Current().Canvas(), [&](QQuickItem* item, const std::string& text) {
        // An item without this property gives an invalid variant, which reads as false, so it is
        // passed over.
        if (item->property(OVERFLOWS_PROPERTY).toBool())
            found.push_back(fmt::format("{} \"{}\"", ObjectOf(item).Path(), text));
    });
    return found;
}

std::vector<std::string> Probe::TextsWithMissingGlyphs() const
{
    Stage::Current().SettleLayout();
    std::vector<std::string> found;
    WalkTexts(&Stage::Current().Canvas(), [&](QQuickItem* item, const std::string& text) {
        QString missing;
        // Looks for the method first, since Qt logs a warning when a missing one is invoked.
        const bool asks = item->metaObject()->indexOfMethod(QByteArray(MISSING_GLYPHS_METHOD) + "()") >= 0;
        if (asks && QMetaObject::invokeMethod(item, MISSING_GLYPHS_METHOD, Q_RETURN_ARG(QString, missing)) &&
            !missing.isEmpty())
            found.push_back(
                fmt::format("{} \"{}\" lacks \"{}\"", ObjectOf(item).Path(), text, missing.toStdString()));
    });
    return found;
}

std::vector<std::string> Probe::AllTexts() const
{
    std::vector<std::string> texts;
    WalkTexts(&Stage::Current().Canvas(),
              [&](QQuickItem*, const std::string& text) { texts.push_back(text); });
    return texts;
}

void Probe::SavePicture(const std::filesystem::path& file) const
{
    // Qt picks the picture format from the file's suffix, and an unknown suffix fails here just as
    // a refused write does.
    if (!Stage::Current().Window().grabWindow().save(ToQt(file.string())))
        throw ProbeError(fmt::format("cannot save a picture as [{}]", file.string()));
}

} // namespace Tovrik
