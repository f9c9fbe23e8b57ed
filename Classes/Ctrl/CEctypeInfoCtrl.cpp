/*
 * Turns the server's answers about instances into the player's progress and a three-way league
 * state. The stage and the highest instance go through playerState(), while the instance state is
 * stored whole and also decides league_.
 */
#include "Ctrl/CEctypeInfoCtrl.h"

#include "Ctrl/PlayerInfoCtrl.h"

void CEctypeInfoCtrl::Init() {
    using Self = CEctypeInfoCtrl;
    subscribe(this, &Self::do_MSG_RESP_ECTYPESTATE, &Self::do_MSG_RESP_PASS_TOLLGATE, &Self::do_MSG_RESP_ECTYPEPASS,
              &Self::do_MSG_RESP_MATCHINFO, &Self::do_MSG_RESP_MATCHPAGE, &Self::do_MSG_RESP_MATCHSHIPTEAM_FLAG);
}

void CEctypeInfoCtrl::clear() {
    progress_ = {};
    matchInfo_ = {};
    matchPage_ = {};
    league_ = League::Out;
    lastInstance_ = -1;
}

MSG_RESP_ECTYPESTATE CEctypeInfoCtrl::getEctypeInfo() const {
    MSG_RESP_ECTYPESTATE state = progress_.state;
    // The copy is stamped with its size and id, so it carries both even before an answer has come.
    state.msgLength = sizeof state;
    state.msgId = MSG_RESP_ECTYPESTATE::kId;
    return state;
}

void CEctypeInfoCtrl::do_MSG_RESP_ECTYPESTATE(const MSG_RESP_ECTYPESTATE& answer) {
    progress_.state = answer;
    // An answer about any other instance is read as None and so ends in League::Out.
    switch (answer.instanceId == kLeagueInstance ? answer.state : InstanceState::None) {
        case InstanceState::Playing:
        case InstanceState::StillPlaying:
            league_ = League::Fighting;
            break;
        case InstanceState::InLeague:
            league_ = League::Waiting;
            break;
        case InstanceState::LeagueNoticeA:
        // Notices leave the league state as it is.
        case InstanceState::LeagueNoticeB:
            break;
        default:
            league_ = League::Out;
    }
}

void CEctypeInfoCtrl::do_MSG_RESP_PASS_TOLLGATE(const MSG_RESP_PASS_TOLLGATE& answer) {
    playerState().setTollgateId(answer.stageId);
}

void CEctypeInfoCtrl::do_MSG_RESP_ECTYPEPASS(const MSG_RESP_ECTYPEPASS&, std::span<const int32_t> passed) {
    // The ids need not be sorted: 3, 7, 5 gives 7. An empty list has no maximum to dereference,
    // hence -1.
    playerState().setEctypeId(passed.empty() ? -1 : *std::max_element(passed.begin(), passed.end()));
}
