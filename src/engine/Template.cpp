/*
 * Turns QML files, inline components and QML text into templates, and templates into scene
 * objects. A `Template` is a shared pointer to a `TemplateData`: `Load` keeps one for each file in
 * a process-wide map, while `TemplateOf` and `FromText` make a new one at each call.
 * `Instantiate`, `Size` and `Dormant` go through `Build`, which creates the item, gives it a
 * parent between the two halves of creation and has `Node` adopt it. The size and the dormant
 * instance are made on first demand and kept in the shared data, so copies of a template share
 * them.
 */
#include "engine/Template.h"

#include "engine/Folders.h"
#include "engine/PackagedResources.h"
#include "engine/qt/Node.h"
#include "engine/qt/Placement.h"
#include "engine/qt/QmlRuntime.h"
#include "engine/qt/QtInternals.h"
#include "engine/qt/Stage.h"

#include <QtQml/QQmlComponent>
#include <fmt/format.h>

namespace Tovrik {

struct TemplateData {
    std::string Path;
    /// Empty for a `Component { }` without an id, whose instances keep the name they give themselves.
    std::string Name;
    // Only watches the component. One that sits inside an instance can be deleted before the
    // template is; this then reads null and `Build` throws.
    QPointer<QQmlComponent> Source;
    Handle<SceneObject> Dormant;
    std::optional<Vector2> Size = {};
};

namespace {

/// Compiled files stay for the life of the process, as they do inside the QML engine.
std::unordered_map<std::string, std::shared_ptr<TemplateData>>& CompiledFiles()
{
    static auto* files = new std::unordered_map<std::string, std::shared_ptr<TemplateData>>;
    return *files;
}

std::shared_ptr<TemplateData> Compiled(std::string_view path, std::unique_ptr<QQmlComponent> component)
{
    if (!component->isReady())
        throw SceneError(fmt::format("Template [{}] does not compile: {}", path,
                                     component->errorString().trimmed().toStdString()));
    // The engine becomes the owner here, since the data below holds no more than a watching
    // pointer.
    component->setParent(&TemplateEngine());
    // The name is what follows the last slash: "Prefabs/Modals/TintModal" gives "TintModal".
    // Without a slash `rfind` gives `npos`, and `npos + 1` wraps to 0, so the whole path is the
    // name.
    return std::make_shared<TemplateData>(TemplateData{
        std::string(path), std::string(path.substr(path.rfind('/') + 1)), component.release(), {}});
}

SceneObject& Build(const TemplateData* data, const Handle<SceneObject>& parent, bool dormant)
{
    if (!data)
        throw SceneError("Cannot instantiate an empty template");
    if (!data->Source)
        throw SceneError(fmt::format("The instance of [{}] that held this template is gone", data->Path));

    QQuickItem* holder = dormant ? &Stage::Current().Wings() : &HolderFor(parent);
    QQmlContext* context = data->Source->creationContext();
    // A component written inside QML is created in the context around it, so that its bindings
    // find the ids there. One made from C++ has no such context and gets the root one.
    QObject* created = data->Source->beginCreate(context ? context : TemplateEngine().rootContext());
    auto* item = qobject_cast<QQuickItem*>(created);
    if (item) {
        // Keeps the QML garbage collector from deleting the item.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        // The parent must be there before the bindings are first evaluated.
        item->setParent(holder);
        item->setParentItem(holder);
    }
    // Whatever `beginCreate` made has to be completed, even an object that is no item and is
    // deleted just below.
    if (created)
        data->Source->completeCreate();
    if (!item) {
        delete created;
        throw SceneError(fmt::format("Template [{}] does not make an item: {}", data->Path,
                                     data->Source->errorString().trimmed().toStdString()));
    }

    if (!data->Name.empty())
        item->setObjectName(ToQt(data->Name));
    // Stretches only a parentless item whose width and height are both zero and that has no
    // anchors; this is known only once its bindings have run.
    if (!parent && item->size().isNull() && !QtInternals::HasAnchors(*item))
        Fill(*item, item->parentItem());

    try {
        Node::Adopt(item, dormant);
    } catch (...) {
        Node::Of(item).TearDown();
        throw;
    }
    return ObjectOf(item);
}

} // namespace

// With resources in "/res", an object from "/res/Prefabs/Door.qml" gives "Prefabs/Door". A file
// outside that folder gives its bare name, and an object without a QML context gives an empty
// string.
std::string TemplatePathOf(const QObject* object)
{
    const QQmlContext* context = qmlContext(object);
    std::filesystem::path file = context ? context->baseUrl().path().toStdString() : "";
    file.replace_extension();
    const std::string relative = file.lexically_relative(Folders::Resources()).string();
    return relative.empty() || relative.starts_with("..") ? file.filename().string() : relative;
}

// Two calls for one component give templates that do not compare equal, each with its own size and
// dormant instance.
Template TemplateOf(QQmlComponent* component)
{
    const QQmlContext* context = qmlContext(component);
    const std::string name = context ? context->nameForObject(component).toStdString() : "";
    return Template(
        std::make_shared<TemplateData>(TemplateData{TemplatePathOf(component), name, component, {}}));
}

Template Template::Load(std::string_view path)
{
    const auto file = PackagedResources::Find(path, {"qml"});
    if (!file)
        return {};
    // Looking up a new file inserts an empty entry. If compiling throws, the entry stays empty and
    // the next call tries again.
    auto& data = CompiledFiles()[file->string()];
    if (!data)
        data = Compiled(path, std::make_unique<QQmlComponent>(&TemplateEngine(),
                                                              QUrl::fromLocalFile(ToQt(file->string()))));
    return Template(data);
}

Template Template::Require(std::string_view path)
{
    Template found = Load(path);
    if (!found)
        throw SceneError(fmt::format("There is no template [{}]", path));
    return found;
}

Template Template::FromText(std::string_view qml, std::string_view name)
{
    auto component = std::make_unique<QQmlComponent>(&TemplateEngine());
    // The import shares the first line with the text, so line numbers in QML errors still match
    // it. The URL lies in the resource folder, against which relative references resolve.
    component->setData("import Tovrik; " + QByteArray(qml.data(), static_cast<qsizetype>(qml.size())),
                       QUrl::fromLocalFile(ToQt((Folders::Resources() / name).string() + ".qml")));
    return Template(Compiled(name, std::move(component)));
}

std::string Template::Name() const
{
    return data ? data->Name : "";
}

std::string Template::Path() const
{
    return data ? data->Path : "";
}

Vector2 Template::Size() const
{
    if (data && data->Size)
        return *data->Size;
    // Not the one that `Peek` keeps, which would outlast the holder of a `Component { }`.
    SceneObject& sample = Build(data.get(), {}, true);
    // The order matters: lay out, read the size, and only then destroy the sample.
    sample.RebuildLayout();
    data->Size = sample.Size();
    sample.DestroyNow();
    return *data->Size;
}

Handle<SceneObject> Template::Instantiate(Handle<SceneObject> parent) const
{
    return Build(data.get(), parent, false);
}

SceneObject& Template::Dormant() const
{
    if (data && data->Dormant)
        return *data->Dormant;
    SceneObject& dormant = Build(data.get(), {}, true);
    data->Dormant = dormant;
    return dormant;
}

} // namespace Tovrik
