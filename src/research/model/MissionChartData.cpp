#include "research/model/MissionChartData.h"

#include "core/JsonCodec.h"

TAVLIN_JSON_INSTANTIATE(tavlin::MissionChartData);
