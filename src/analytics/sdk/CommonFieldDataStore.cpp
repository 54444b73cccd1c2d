/*
 * Keeps fields under their identifiers and builds a record from the enabled ones, calling their
 * getters at that moment; a clash is logged, not thrown.
 */
#include "analytics/sdk/CommonFieldDataStore.h"

#include "core/logging/QelLogger.h"

namespace Tovrik {

void CommonFieldDataStore::Add(CommonField field)
{
    // Copied first, because the call to `Set` below needs the identifier while it also moves from
    // `field`.
    const std::string identifier = field.Identifier;
    if (commonFields.ContainsKey(identifier))
        QelLogger::GetLogger<CommonFieldDataStore>().Error("Field with Identifer [{0}] already exists",
                                                           identifier);
    else
        commonFields.Set(identifier, std::move(field));
}

AnalyticsFields CommonFieldDataStore::GetFields() const
{
    AnalyticsFields fields;
    for (const auto& [identifier, field] : commonFields) {
        if (!field.Enabled)
            continue;
        // Names can clash even though identifiers cannot. A disabled field does not claim its
        // name, so a later enabled one may use it.
        if (fields.ContainsKey(field.Name))
            QelLogger::GetLogger<CommonFieldDataStore>().Error(
                "Field with Name [{0}] already exists in dictionary", field.Name);
        else
            fields.Set(field.Name, field.GetValue());
    }
    return fields;
}

} // namespace Tovrik
