/*
 * Reads JSON objects and colours out of assets, and turns malformed input into a
 * std::runtime_error that names the asset.
 */
#pragma once

#include "engine/Asset.h"
#include "engine/Color.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <fmt/format.h>

namespace Tovrik {

[[noreturn]] inline void ThrowBadAsset(const Asset& asset, std::string_view reason)
{
    throw std::runtime_error(fmt::format("Asset [{}] is broken: {}", asset.Name, reason));
}

// Invalid JSON and a top-level array are refused alike, since the document then holds no object.
inline QJsonObject ReadJsonObject(const Asset& asset)
{
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray(asset.Bytes.data(), asset.Bytes.size()));
    if (!json.isObject())
        ThrowBadAsset(asset, "it is no JSON object");
    return json.object();
}

// A value that is not a string reaches Color::Parse as empty text.
inline Color ReadJsonColor(const Asset& asset, const QJsonValue& value)
{
    const std::optional<Color> color = Color::Parse(value.toString().toStdString());
    if (!color)
        ThrowBadAsset(asset, "a colour is not of the form #RRGGBBAA");
    return *color;
}

} // namespace Tovrik
