#pragma once

#include "model/analytics/AnalyticsFields.h"
#include "runtime/Callback.h"

namespace Tovrik {

/// A field that every record carries. Its value is worked out anew for each.
struct CommonField {
    static constexpr const char* NOT_FOUND = "Not-Found";

    AnalyticsValue GetValue() const { return Getter ? Getter() : NOT_FOUND; }

    std::string Identifier;
    Callback<AnalyticsValue()> Getter;
    bool Enabled = true;
    /// Its key in a record.
    std::string Name = Identifier;
};

/// The common fields in the order of adding. Of two with one identifier or one name, the first counts.
class CommonFieldDataStore {
public:
    void Add(CommonField field);
    /// Null when there is none.
    const CommonField* Get(const std::string& identifier) const { return commonFields.Find(identifier); }
    void Clear() { commonFields.Clear(); }

    AnalyticsFields GetFields() const;

private:
    OrderedMap<std::string, CommonField> commonFields;
};

} // namespace Tovrik
