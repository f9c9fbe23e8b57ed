/*
 * Turns plain arguments into finished request buffers, and queues the one request here that also
 * changes local state. A builder fills a record by field name, then stamp or toWire makes a
 * RequestBuffer of it; the builder itself queues nothing. The operation for the tutorial step
 * writes the step to the player's role record first, then builds and queues its request without
 * waiting for an answer.
 */
#include "Net/Requests/AccountRequests.h"

#include "Ctrl/PlayerInfoCtrl.h"

RequestBuffer AccountBuilders::get_MSG_REQUEST_SELLPROPS(int first, int second, int third, int fourth) {
    return stamp<MSG_REQUEST_SELLPROPS>({.first = first, .second = second, .third = third, .fourth = fourth});
}

RequestBuffer AccountBuilders::get_MSG_REQUEST_SETLEADNUM(int tutorialStep) {
    return stamp<MSG_REQUEST_SETLEADNUM>({.tutorialStep = tutorialStep});
}

// The one builder here that goes through toWire and not stamp. Keep it so: the two are not
// interchangeable.
RequestBuffer AccountBuilders::get_MSG_REQUEST_CHECKREGISTERNAME(int64_t accountId, int value, std::string_view text,
                                                                 std::string_view name) {
    return toWire(MSG_REQUEST_CHECKREGISTERNAME{.accountId = accountId, .value = value, .text = text, .name = name});
}

RequestBuffer AccountBuilders::get_MSG_REQUEST_START_RATING(RatingAnswer answer) {
    return stamp<MSG_REQUEST_START_RATING>({.answer = answer});
}

// The record's name differs from the builder's: BINDING_ACCOUNT, not BINDACCOUNT.
RequestBuffer AccountBuilders::get_MSG_REQUEST_BINDACCOUNT() { return stamp<MSG_REQUEST_BINDING_ACCOUNT>(); }

RequestBuffer AccountBuilders::get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT() {
    return stamp<MSG_REQUEST_ACTIVATE_HEADPORTRAIT>();
}

RequestBuffer AccountBuilders::get_MSG_REQUEST_SET_HEADPORTRAIT(int portraitId) {
    return stamp<MSG_REQUEST_SET_HEADPORTRAIT>({.portraitId = portraitId});
}

RequestBuffer AccountBuilders::get_MSG_REQUEST_SIGNIN_INFO() { return stamp<MSG_REQUEST_SIGNIN_INFO>(); }

RequestBuffer AccountBuilders::get_MSG_REQUEST_SIGNIN() { return stamp<MSG_REQUEST_SIGNIN>(); }

RequestBuffer AccountBuilders::get_MSG_REQUEST_BUYBUILDQUEUE() { return stamp<MSG_REQUEST_BUYBUILDQUEUE>(); }

// The record holds he3 before metal, and designated initialisers must follow that order, while the
// arguments start with metal. A call with (100, 200, 300) sends he3 200, metal 100 and funds 300.
RequestBuffer AccountBuilders::get_MSG_REQUEST_BUY_RESOURCE(int metal, int he3, int funds) {
    return stamp<MSG_REQUEST_BUY_RESOURCE>({.he3 = he3, .metal = metal, .funds = funds});
}

void AccountRequests::get_MSG_REQUEST_SETLEADNUM(int tutorialStep) {
    MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    // role refers to the record that playerState() hands out, so the other fields go back
    // unchanged in the next call.
    role.tutorialStep = tutorialStep;
    playerState().setPlayerRoleInfo(role);
    // Stamped last, so that it cannot fall behind a request that an observer of the change sends.
    queueRequest(AccountBuilders::get_MSG_REQUEST_SETLEADNUM(tutorialStep));
}
