#include "App/ApplicationHelper.h"

#include "App/ApplicationInfo.h"
#include "App/JavaBridge.h"
#include "App/MainViewCtrl.h"
#include "App/SignIn.h"
#include "App/SignUpUI.h"
#include "App/WebAnswer.h"
#include "Common/Format.h"
#include "Common/LocalizedString.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/SWaitBox.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace {

ApplicationInfo& info() { return *ApplicationInfo::getInstance(); }
MainViewCtrl& mainView() { return *MainViewCtrl::shareMainViewCtrl(); }

bool readsAsOne(JsonView value) { return engine::parseInt(value.text().value_or("")) == 1; }

// Each reader is false when its part of the answer is malformed.

bool readUpdate(JsonView update, ApplicationInfo& into, UpdateType& type) {
    if (!update.exists()) return true;
    std::string oldestAllowed;
    const bool isWhole = update["isUpdate"].read(into.isUpdate) && update["url"].read(into.updateUrl) &&
                         update["version"].read(into.version) && update["content"].read(into.updateContent) &&
                         update["minVersion"].read(oldestAllowed);
    const std::string own = into.getVersionStr();
    type = versionCompare(own, oldestAllowed) < 0  ? UpdateType::Forced
           : versionCompare(own, into.version) < 0 ? UpdateType::Optional
                                                   : UpdateType::None;
    return isWhole;
}

bool readLoginServers(JsonView list, std::vector<LoginServer>& servers) {
    if (!list.exists()) return true;
    servers.clear();
    for (const JsonView entry : list.members()) {
        const auto host = entry["host"].text();
        if (!host) return false;
        const size_t colon = host->rfind(':');
        const std::string port = colon == std::string::npos ? *host : host->substr(colon + 1);
        servers.push_back({host->substr(0, colon), engine::parseInt(port)});
    }
    return list.isArray();
}

bool readConfiguration(JsonView answer, ApplicationInfo& into, UpdateType& type) {
    into.isMaintain = readsAsOne(answer["isMaintain"]);
    return answer["isMaintain"].text() && answer["maintainMsg"].read(into.maintainMsg) &&
           readUpdate(answer["clientUpdate"], into, type) && readLoginServers(answer["loginServer"], into.loginServers);
}

void failSignIn(const std::string& reason) {
    if (failAccountChange()) return;
    mainView().scheduleAlert(reason);
    rememberLoginType(LoginType::Ask);
    mainView().ScheduleShowLoginUI();
}

}  // namespace

ApplicationHelper* ApplicationHelper::getInstance() { return &engine::service<ApplicationHelper>(); }

void ApplicationHelper::retrieveServerInfos() {
    configurationLoader_ = requestJson(info().getServerInfoUrl(), {this, &ApplicationHelper::onServerInfoRetrieved});
}

void ApplicationHelper::onServerInfoRetrieved() {
    // Read into copies, so that an answer that turns out malformed changes nothing.
    ApplicationInfo received = info();
    UpdateType type = updateType_;
    if (!readConfiguration(WebAnswer(configurationLoader_), received, type)) {
        engine::log::info("No usable server configuration arrived");
        return mainView().scheduleshowRetryGetServer(0);
    }
    info() = std::move(received);
    updateType_ = type;
    mainView().checkServerStatus();
    mainView().setLoadingStep(MainViewCtrl::LoadingStep::ConfigurationArrived);
}

void ApplicationHelper::vunLogin(std::string_view name, std::string_view password) {
    loginAttempt_ = {std::string(name), std::string(password)};
    loginLoader_ = requestJson(info().getVunLoginUrl(name, password), {this, &ApplicationHelper::onVunLoginRetrieved});
}

void ApplicationHelper::onVunLoginRetrieved() {
    engine::log::info("ApplicationHelper::onVunLoginRetrieved()");
    const WebAnswer answer(loginLoader_);
    const auto code = answer["errCode"].number();
    if (const auto reason = answer["errStr"].text(); reason && code && code != 0) return failSignIn(*reason);

    const auto accountId = parseAccountId(answer["result"]["vunid"].text().value_or(""));
    const auto sessionKey = answer["result"]["access_key"].text();
    if (code != 0 || !accountId || !sessionKey) return failSignIn(LocalizedString("LoginFailedText8"));

    rememberAccount(loginAttempt_);
    enterAccount(*accountId, engine::concat("vun", playerState().getVunId()), *sessionKey);
    mainView().setLoginType(static_cast<int>(LoginType::Maker));
}

void ApplicationHelper::vunRegister(std::string_view name, std::string_view password, std::string_view repeatedPassword,
                                    std::string_view mail) {
    registerAttempt_ = {std::string(name), std::string(password)};
    registerLoader_ = requestJson(info().getVunRegisterUrl(name, password, repeatedPassword, mail),
                                  {this, &ApplicationHelper::onVunRegisterRetrieved});
}

void ApplicationHelper::onVunRegisterRetrieved() {
    const WebAnswer answer(registerLoader_);
    SWaitBox::hide();
    if (answer["result"]["login"].text() == "1") {
        rememberAccount(registerAttempt_);
        if (SignUpUI* dialog = SignUpUI::getInstance()) {
            dialog->setLayerVisible(true);
            dialog->ScheduleSetDefaultUser();
        }
        mainView().scheduleAlert(LocalizedString("RegisterTips_10"));
    } else if (const auto reason = answer["errStr"].text()) {
        mainView().scheduleAlert(formatText(LocalizedString("RegisterTips_11"), *reason));
    }
}

void ApplicationHelper::bindVUNAccount(std::string_view name, std::string_view password) {
    bindAttempt_ = {std::string(name), std::string(password)};
    bindLoader_ =
        JsonWebLoader::loadJSON(info().getBindVUNUrl(name, password), {this, &ApplicationHelper::onBindVunResult});
    if (bindLoader_) return;
    mainView().scheduleshowRetryGetServer(0);
    SWaitBox::hide();
}

void ApplicationHelper::onBindVunResult() {
    const WebAnswer answer(bindLoader_);
    SWaitBox::hide();
    const JsonView verdict = answer["result"]["0"]["result"];
    const std::string message = answer["errStr"].text().value_or("");
    if (readsAsOne(verdict)) rememberAccount(bindAttempt_);
    if (verdict.text() || !message.empty()) announceBinding(readsAsOne(verdict), message);
}

void ApplicationHelper::checkHasBind() {
    bindCheckLoader_ = requestJson(info().getCheckHasBindUrl(), {this, &ApplicationHelper::onCheckBindRetrieved});
}

void ApplicationHelper::onCheckBindRetrieved() {
    if (!readsAsOne(WebAnswer(bindCheckLoader_)["result"]["0"]["return"])) return;
    net().get_MSG_REQUEST_BINDACCOUNTOK();
    playerState().getPlayerInfo().isAccountBound = true;
}

void ApplicationHelper::retrieveAcountBindInfos() { lookUps_.getVunIdByDeviceId(androidGetDeviceIdJNI(), this); }

void ApplicationHelper::onGetVunIdByDeviceIdFinishCall(VunBaseInfo* account) {
    if (!account) return;
    playerState().getPlayerInfo().isAccountBound = account->hasBind;
    engine::log::info("+++ bind: ", account->hasBind);
}

void ApplicationHelper::retrieveUserInfoByVunId() {
    lookUps_.getUserInfoByVunId(std::to_string(playerState().getVunId()), "google", this);
}

void ApplicationHelper::onGetVunUserInfoFinishCall(const std::vector<BaseUserInfo>& profiles) {
    engine::log::info("+++ onGetVunUserInfoFinishCall");
    if (!profiles.empty()) engine::log::info("+++ username: ", profiles.front().username);
}
