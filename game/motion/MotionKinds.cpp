/*
 * Registers four asset classes by their bare class names, so FeelPreset goes without its Motions
 * namespace; records refer to ACurves through AssetRef.
 */
#include "game/motion/MotionKinds.h"

#include "engine/services/AssetSchema.h"
#include "game/motion/FeelPreset.h"
#include "game/motion/ItemOffsetData.h"
#include "game/motion/RecoilData.h"

void RegisterMotionKinds() {
    using namespace Orvan::Kel::FPS;
    eng::AssetKinds::Register<ACurves>("ACurves");
    eng::AssetKinds::Register<RecoilData>("RecoilData");
    eng::AssetKinds::Register<ItemOffsetData>("ItemOffsetData");
    eng::AssetKinds::Register<Motions::FeelPreset>("FeelPreset");
}
