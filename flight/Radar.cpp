#include "flight/Radar.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(Radar) { r.Field("on", &Radar::on); }

RadarSymbol* Radar::Add(eng::Transform*, int, eRadarType, bool) { return nullptr; }
