/*
 * Reads cJSON nodes through type checks that also accept null, so a chain of look-ups can run past
 * a missing member without a test at each step.
 */
#include "App/JsonView.h"

#include <cjson/cJSON.h>

bool JsonView::isArray() const { return cJSON_IsArray(node_); }

JsonView JsonView::operator[](const char* key) const {
    // cJSON_GetObjectItem ignores letter case, so "Name" also finds "name".
    return cJSON_IsObject(node_) ? cJSON_GetObjectItem(node_, key) : nullptr;
}

std::vector<JsonView> JsonView::members() const {
    std::vector<JsonView> all;
    for (const cJSON* member = node_ ? node_->child : nullptr; member; member = member->next) all.emplace_back(member);
    return all;
}

std::optional<std::string> JsonView::text() const {
    if (!cJSON_IsString(node_)) return std::nullopt;
    return node_->valuestring;
}

std::optional<double> JsonView::number() const {
    if (!cJSON_IsNumber(node_)) return std::nullopt;
    return node_->valuedouble;
}

// On false `into` is untouched, so a default set beforehand survives.
bool JsonView::read(std::string& into) const {
    if (!cJSON_IsString(node_)) return false;
    into = node_->valuestring;
    return true;
}
