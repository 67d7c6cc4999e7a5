#include "shared/thornthwaite.h"

namespace shared {

MoistureStep thornthwaiteStep(double capacity, double store, double rain, double pet) {
    MoistureStep r;
    const double d = rain - pet;   // compared with 0 exactly
    if (d < 0) {
        // Dry: the store shrinks in proportion to the shortfall, never below 0.
        // The divisor exceeds 2A here and is 0 only for a negative capacity; the store
        // then empties instead of becoming infinite or NaN.
        const double divisor = 2 * capacity - rain + pet;
        r.store = divisor != 0 ? store * (2 * capacity + rain - pet) / divisor : 0;
        if (r.store < 0) r.store = 0;
        r.aet = store - r.store + rain;
        r.deficit = pet - r.aet;
    } else if (d == 0) {
        r.store = store;
        r.aet = pet;
    } else {
        // Wet: the store fills; what goes beyond the capacity is surplus. The cap applies
        // only here, so a store above the capacity passes dry periods uncapped.
        r.store = store + rain - pet;
        if (r.store - capacity > 0) {
            r.surplus = r.store - capacity;
            r.store = capacity;
        }
        r.aet = pet;
    }
    if (pet != 0) {
        r.mai = r.aet / pet;
        r.deviation = 1 - r.mai;
    } else {
        r.maiDefined = false;
    }
    if (capacity != 0) r.smi = r.store / capacity;
    else r.smiDefined = false;
    return r;
}

}  // namespace shared
