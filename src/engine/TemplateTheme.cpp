/*
 * Holds the named colours in one QML singleton, `ThemeObject`, that C++ writes and template
 * bindings read. `ResetColors` parses the packaged palette and passes it to `SetColors`, the one
 * place that writes to the map. `RegisterTheme` has to run before any QML that imports the
 * singleton is compiled.
 */
#include "engine/TemplateTheme.h"

#include "engine/EngineLog.h"
#include "engine/PackagedResources.h"
#include "engine/qt/Items.h"
#include "engine/qt/QmlRuntime.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtQml/QQmlPropertyMap>
#include <fmt/format.h>

namespace Tovrik {

/// The `Theme` of templates.
class ThemeObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlPropertyMap* colors MEMBER Colors NOTIFY ColorAdded)

public:
    static ThemeObject& Instance()
    {
        // Never deleted, so it outlasts any QML engine that still refers to it at exit.
        static auto* instance = new ThemeObject;
        return *instance;
    }

    QQmlPropertyMap* Colors = new QQmlPropertyMap(this);

Q_SIGNALS:
    void ColorAdded();
};

void RegisterTheme()
{
    qmlRegisterSingletonInstance(QML_MODULE, 1, 0, "Theme", &ThemeObject::Instance());
    // A singleton of the kit cannot import the module that it is part of.
    qmlRegisterSingletonInstance("TovrikTheme", 1, 0, "Theme", &ThemeObject::Instance());
}

void TemplateTheme::SetColors(const std::map<std::string, Color>& colors)
{
    ThemeObject& theme = ThemeObject::Instance();
    const int known = theme.Colors->count();
    for (const auto& [name, color] : colors)
        theme.Colors->insert(ToQt(name), ToQt(color));
    // Bindings follow a replaced value through the map's own signals, but one that read a missing
    // name has nothing to follow. A higher count means a new name, so `colors` itself is announced
    // as changed, after all inserts are done. Replacing one colour and adding another takes a
    // count of 3 to 4 and emits once.
    if (theme.Colors->count() != known)
        Q_EMIT theme.ColorAdded();
}

void TemplateTheme::ResetColors()
{
    // A missing file counts as an empty palette, and so does text that is not a JSON object;
    // neither changes a colour.
    const std::string text = PackagedResources::LoadText("Data/Palette").value_or("{}");
    const QJsonObject palette = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    std::map<std::string, Color> colors;
    for (const QString& name : palette.keys()) {
        if (const auto color = Color::Parse(palette[name].toString().toStdString()))
            colors[name.toStdString()] = *color;
        else
            EngineLog::Error(fmt::format("The palette's [{}] is not a colour", name.toStdString()));
    }
    SetColors(colors);
}

std::optional<Color> TemplateTheme::FindColor(const std::string& name)
{
    // The map gives an invalid variant for a name it does not hold.
    const QVariant color = ThemeObject::Instance().Colors->value(ToQt(name));
    return color.isValid() ? std::optional(FromQt(color.value<QColor>())) : std::nullopt;
}

} // namespace Tovrik

#include "TemplateTheme.moc"
