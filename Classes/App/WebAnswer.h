#pragma once

#include "App/JsonView.h"
#include "App/JsonWebLoader.h"
#include "engine/core/Scheduler.h"

/// Like JsonWebLoader::loadJSON(), but a request that cannot be started completes too, as one that failed.
inline JsonWebLoader* requestJson(std::string address, const engine::Callback<>& completion) {
    JsonWebLoader* loader = JsonWebLoader::loadJSON(std::move(address), completion);
    if (!loader) engine::scheduler().post(completion);
    return loader;
}

/// The answer of a request that has ended. It takes the loader out of its handle, which is then free for the next.
class WebAnswer : public JsonView {
public:
    explicit WebAnswer(engine::Ref<JsonWebLoader>& handle)
        : JsonView(handle ? handle->getResultJSONSynchronous() : nullptr), loader_(std::move(handle)) {}

private:
    engine::Ref<JsonWebLoader> loader_;
};
