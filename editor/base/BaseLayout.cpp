#include "editor/base/BaseLayout.h"

#include "editor/records/FacilityLayout.h"

namespace orvex {

ChoiceList FacilityChoices() {
    ChoiceList list;
    for (std::size_t i = 0; i < kFacilityNames.size(); ++i) {
        list.push_back({kFacilityNames[i].toString(), static_cast<int>(i)});
    }
    static constexpr QStringView kHangar[] = {u"Hangar (Top Left)", u"Hangar (Top Right)",
                                              u"Hangar (Bottom Left)", u"Hangar (Bottom Right)"};
    for (std::size_t i = 0; i < std::size(kHangar); ++i) {
        list.push_back({kHangar[i].toString(), static_cast<int>(16 + i)});
    }
    list.push_back({QStringLiteral("Empty"), 255});
    return list;
}

ChoiceList DaysChoices() {
    ChoiceList list;
    for (int k = 0; k <= 46; ++k) {
        list.push_back(
            {k == 1 ? QStringLiteral("1 Day") : QString::number(k) + QStringLiteral(" Days"), k});
    }
    list.push_back({QStringLiteral("255 Days"), 255});
    return list;
}

} // namespace orvex
