#include "editor/records/FacilityLayout.h"

namespace orvex {

ChoiceList FacilityTypes() {
    ChoiceList list;
    for (std::size_t i = 0; i < kFacilityNames.size(); ++i) {
        list.push_back({kFacilityNames[i].toString(), static_cast<int>(i)});
    }
    list.push_back({QStringLiteral("Hangar"), 16});
    return list;
}

} // namespace orvex
