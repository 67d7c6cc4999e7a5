// The normal PET reader, weekly (52 records) and monthly (12).
#include "fuzz/fuzz_target.h"
#include "shared/normals_file.h"

MS_FUZZ_TARGET {
    const std::string text = fuzz::content(data, size);
    for (int periods : {52, 12}) {
        // Each count has its own reading, so a fault over 52 records does not keep the pass with
        // 12 from running.
        fuzz::reading([&] {
            const shared::NormalPet pet = shared::readNormalPetText(text, fuzz::kName, periods);
            fuzz::expect(static_cast<int>(pet.pet.size()) == periods);
            for (double v : pet.pet) fuzz::expectFinite(v);
        });
    }
    return 0;
}
