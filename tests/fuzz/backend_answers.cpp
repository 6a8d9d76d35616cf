// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The backend's answers: registration, errors and the scan configuration.

#include "FuzzSupport.h"
#include "backend/BackendBodies.h"
#include "backend/SnapshotConfigStore.h"
#include "core/Json.h"

using namespace tavlin;

// Decodes one input as one of three backend answers, picked by the first byte modulo 3, so a
// leading 4 means an error answer. Results are dropped: a failed decode is an ordinary outcome,
// and a crash is the finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    const auto input = fuzz::split(data, size, 3);
    switch (input.kind) {
    case 0:
        (void)json::decode<DeviceRegisterResponse>(input.bytes);
        break;
    case 1:
        (void)json::decode<ServerErrorResponse>(input.bytes);
        break;
    default:
        (void)json::decode<SnapshotConfig>(input.bytes);
        break;
    }
    return 0;
}
