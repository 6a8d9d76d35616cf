// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// A language model's answer body in each of the five wire dialects.

#include "FuzzSupport.h"
#include "core/JsonCodec.h"
#include "llm/LLMClient.h"

using namespace tavlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    const auto input = fuzz::split(data, size, 5);
    const auto parsed = json::parse(input.bytes);
    if (!parsed || !parsed->is_object())
        return 0;
    try {
        (void)LLMClient::completion(static_cast<LLMDialect>(input.kind), parsed->as_object());
    } catch (const LLMClientError&) {
    }
    return 0;
}
