// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "backend/BackendBodies.h"

#include "core/JsonCodec.h"

// Instantiates the JSON codec for the bodies exchanged with the backend and for the records nested
// in a snapshot upload.
TAVLIN_JSON_INSTANTIATE(tavlin::DeviceRegisterBody);
TAVLIN_JSON_INSTANTIATE(tavlin::DeviceRegisterResponse);
TAVLIN_JSON_INSTANTIATE(tavlin::ServerErrorResponse);
TAVLIN_JSON_INSTANTIATE(tavlin::SnapshotAppPayload);
TAVLIN_JSON_INSTANTIATE(tavlin::SnapshotRegionMeta);
TAVLIN_JSON_INSTANTIATE(tavlin::SnapshotUploadBody);
