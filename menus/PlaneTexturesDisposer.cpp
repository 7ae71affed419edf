/*
 * Empties the picture stores of PlanePicture and PlaneShopPictures, so a later request for a shop
 * picture renders it anew.
 */
#include "menus/PlaneTexturesDisposer.h"

#include "engine/scene/Reflect.h"
#include "menus/PlanePicture.h"
#include "menus/PlaneShopPictures.h"

ZEL_REGISTER(PlaneTexturesDisposer) {}

void PlaneTexturesDisposer::Awake() {
    PlanePicture::ReleasePictures();
    PlaneShopPictures::ReleasePictures();
}
