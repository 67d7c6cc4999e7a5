#pragma once
// One period of the book-keeping soil water balance after Thornthwaite: the store left by
// the previous period, the period's rain and potential evapotranspiration give the store
// left after it, the actual evapotranspiration, surplus, deficit and three indices. The
// monthly balance and the growing-season program run it period after period.

namespace shared {

struct MoistureStep {
    double store = 0;       // S: soil moisture left after the period, mm
    double aet = 0;         // actual evapotranspiration, mm
    double surplus = 0;     // water surplus, mm (0 unless the store overflows)
    double deficit = 0;     // water deficit, mm (0 unless the period is dry)
    double mai = 0;         // moisture availability index AET / PE
    double deviation = 0;   // 1 - MAI
    double smi = 0;         // soil moisture index S / capacity
    // A period with PET 0 has no MAI (and so no deviation), a capacity of 0 no SMI; such
    // an index is 0 here so that no report shows an undefined number.
    bool maiDefined = true;
    bool smiDefined = true;
};

// capacity: available water holding capacity A; store: S0; rain: P; pet: PE (all mm).
// No value is treated as missing here: every input enters the formulas as it is. The
// callers stop their runs at a missing-value marker before it reaches the step.
MoistureStep thornthwaiteStep(double capacity, double store, double rain, double pet);

}  // namespace shared
