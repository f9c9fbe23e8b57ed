/*
 * Plays the login server and the game server for a client on the same machine. One thread accepts
 * links, cuts their input into messages and has them answered by the handlers here or by the world
 * of the session's account. What a world answers collects in its outbox and passes through send(),
 * where the faults set for a test take effect, to the link. Other threads use the public methods,
 * and one recursive mutex guards the state they share with that thread. A client must log in at
 * the login server first, since the game server asks for the check-out text handed out there.
 */
#include "sandbox/Server.h"

#include "engine/core/Log.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr auto kPassLength = 1ms;
// Worlds tick about every 20 ms, or later when passes take long.
constexpr int kPassesPerTick = 20;

/// The failure codes of a login.
constexpr int8_t kUnverified = 1, kNoRole = 6;

// Copies the bytes instead of casting the pointer, since a record can start at any offset in a
// buffer.
MsgHead headOf(std::string_view bytes) {
    MsgHead head;
    bytes.copy(reinterpret_cast<char*>(&head), sizeof head);
    return head;
}

engine::Ref<SMessage> messageOf(std::string_view bytes) {
    return SMessage::createWithData_ThreadSafe(headOf(bytes).msgId, bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

Server::Server(Options options) : options_(options), web_(options.webPort, accounts_, mutex_) {
    for (const Port which : {Port::Login, Port::Game}) doors_.try_emplace(which);
    web()->loginServers = {engine::concat(kLoopback, ':', port(Port::Login))};
    // Started last, because run() uses the doors and the other members at once.
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

void Server::stop() {
    // Assigning an empty thread asks the old one to stop and joins it. The caller must not hold
    // the mutex, for instance through a Locked, or run() could never finish its pass. Only after
    // the join can no new session appear behind dropLinks().
    thread_ = {};
    dropLinks();
}

uint16_t Server::port(Port which) const {
    const std::lock_guard lock(mutex_);
    return doors_.at(which).listener.port();
}

Credentials Server::addAccount(Profile profile) {
    const std::lock_guard lock(mutex_);
    // The newest account is the one that world() lends out, until a login to the game server makes
    // another one current.
    current_ = &accounts_.add(profile);
    return *current_;
}

Locked<World> Server::world() {
    const std::lock_guard lock(mutex_);
    if (!current_) throw std::logic_error("the sandbox has no player yet");
    // Locked takes the mutex a second time before the guard above lets go, so no other thread gets
    // in between.
    return {mutex_, *current_->world};
}

void Server::push(std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    if (sessions_.empty()) return complain("there is no client to push to");
    // Answers that already wait in the outbox go first. The pushed bytes then skip send(), so no
    // fault cuts or alters them.
    forwardOutbox(sessions_.back());
    sessions_.back().link.output += bytes;
    ++traffic_;
}

std::vector<Received> Server::requests() const {
    const std::lock_guard lock(mutex_);
    // A copy, which the caller can read after the lock is gone.
    return requests_;
}

std::vector<Received> Server::takeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

engine::Ref<SMessage> Server::takeRequest(int id) {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find(requests_, id, &Received::id);
    if (found == requests_.end()) return nullptr;
    // Has to come before the erase, which destroys the bytes that the message is built from.
    auto message = messageOf(found->bytes);
    requests_.erase(found);
    return message;
}

int Server::connectionsMade(Port which) const {
    const std::lock_guard lock(mutex_);
    return doors_.at(which).connections;
}

int Server::connectionsOpen() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(sessions_.size());
}

int Server::logins() const {
    const std::lock_guard lock(mutex_);
    return logins_;
}

uint32_t Server::traffic() const {
    const std::lock_guard lock(mutex_);
    return traffic_;
}

std::vector<std::string> Server::complaints() const {
    const std::lock_guard lock(mutex_);
    return complaints_;
}

std::vector<std::string> Server::takeComplaints() {
    const std::lock_guard lock(mutex_);
    return std::exchange(complaints_, {});
}

// Callers hold the mutex.
void Server::complain(std::string complaint) {
    engine::log::error("sandbox: ", complaint);
    complaints_.push_back(std::move(complaint));
}

void Server::dropLinks() {
    const std::lock_guard lock(mutex_);
    sessions_.clear();
}

void Server::resetLinks() {
    const std::lock_guard lock(mutex_);
    for (Session& session : sessions_) session.link.reset();
    sessions_.clear();
}

void Server::setPortOpen(Port which, bool open) {
    const std::lock_guard lock(mutex_);
    doors_.at(which).listener.setOpen(open);
}

void Server::orderReconnect() { push(MSG_RESP_RECONNECTGAME{}); }

void Server::sendReconnectResult(int8_t result) { push(MSG_RESP_RECONNECTRESULT{.result = result}); }

void Server::run(const std::stop_token& stop) {
    for (uint64_t pass = 0; !stop.stop_requested(); ++pass) {
        // Sleeps without the mutex, which gives the other threads their turn.
        std::this_thread::sleep_for(kPassLength);
        const std::lock_guard lock(mutex_);
        for (auto& [which, door] : doors_) {
            while (auto link = door.listener.accept()) {
                sessions_.push_back({which, std::move(*link)});
                ++door.connections;
            }
        }
        for (Session& session : sessions_) {
            if (session.account && pass % kPassesPerTick == 0) session.account->world->tick();
            serve(session);
        }
        // Handlers only close links, even those of other sessions. Sessions are removed here, once
        // the loop that walks them is done.
        sessions_.remove_if([](const Session& session) { return !session.link.isOpen(); });
    }
}

// Answers the complete messages in the input and keeps the rest for a later pass. If 100 bytes
// hold two messages of 40 and the start of a third, `used` ends at 80 and 20 bytes stay.
void Server::serve(Session& session) {
    Link& link = session.link;
    link.read(faults_.bytesPerRead);
    size_t used = 0;
    while (link.isOpen() && link.input.size() - used >= sizeof(MsgHead)) {
        const std::string_view rest = std::string_view(link.input).substr(used);
        const size_t length = headOf(rest).msgLength;
        // A length of 0 would never move `used` forward, and the loop would not end.
        if (length < sizeof(MsgHead)) {
            complain(engine::concat("a request gives its length as ", length));
            return link.close();
        }
        if (length > rest.size()) break;
        used += length;
        receive(session, *messageOf(rest.substr(0, length)));
    }
    link.input.erase(0, used);
    forwardOutbox(session);
    link.write(faults_.bytesPerWrite);
}

// Returns whether the request is of the method's type, not whether it was answered. One of the
// wrong length is complained about here and still counts as taken, so receive() does not go on to
// report it as unknown.
template <class Request>
bool Server::route(Session& session, const SMessage& request, void (Server::*method)(Session&, const Request&)) {
    if (request.GetMsgIDInt() != Request::kId) return false;
    if (request.GetMsgLength() == sizeof(Request)) {
        (this->*method)(session, *request.read<Request>());
    } else {
        complain(wrongLength(request, sizeof(Request)));
    }
    return true;
}

void Server::receive(Session& session, const SMessage& request) {
    const auto routed = [&](auto... methods) { return (route(session, request, methods) || ...); };
    // Comes before everything else, so an echo is neither counted nor recorded, and a silent port
    // still answers it.
    if (routed(&Server::onEcho)) return;

    const int id = request.GetMsgIDInt();
    if (id != MSG_GAME_CLIENTACTIVE::kId) ++traffic_;
    // Recorded before the check for silence, so requests that get no answer can still be
    // inspected.
    if (options_.keepRequests) {
        requests_.push_back({session.port, id, std::string(request.getMsgData(), request.GetMsgLength())});
    }
    if (faults_.silent == session.port || routed(&Server::onClose)) return;

    if (session.port == Port::Login) {
        if (routed(&Server::onLoginInfo, &Server::onLoginServerLogin)) return;
        complain(engine::concat("the login server has no handler for request ", id));
    } else if (!session.account) {
        // The client may have queued requests behind a login that is then refused.
        if (!routed(&Server::onGameServerLogin) && !session.greeted) {
            complain(engine::concat("request ", id, " came before the login"));
        }
    } else if (!routed(&Server::onPlayerInfo, &Server::onHeartbeat, &Server::onServerList,
                       &Server::onDeleteCharacter)) {
        if (auto complaint = session.account->world->handle(request)) complain(std::move(*complaint));
    }
}

void Server::send(Session& session, std::string_view records) {
    while (!records.empty()) {
        const MsgHead head = headOf(records);
        // What a world sends need not be well formed.
        std::string record(records.substr(0, head.msgLength < sizeof head ? records.size() : head.msgLength));
        // Goes by what was really taken. substr() shortens a length that is too large, and one
        // smaller than a head takes all that is left, so the loop always moves on and never passes
        // the end.
        records.remove_prefix(record.size());
        // Works once. Answers before this one are written out in full, then the link closes, and
        // this record and those behind it are lost.
        if (faults_.cutBefore == head.msgId) {
            faults_.cutBefore.reset();
            engine::log::info("sandbox: the link is cut before answer ", head.msgId);
            session.link.write(SIZE_MAX);
            return session.link.close();
        }
        // A copy, since the hook may take itself back.
        if (const auto alter = faults_.alterAnswer) alter(head.msgId, record);
        session.link.output += record;
        ++traffic_;
    }
}

void Server::forwardOutbox(Session& session) {
    if (session.account) send(session, session.account->world->takeOutbox());
}

// Leaves the link open. The login server's refusals use this same record.
void Server::refuse(Session& session, int8_t code) {
    engine::log::info("sandbox: a login is refused with code ", int{code});
    send(session, toWire(MSG_RESP_LOGINTOG{.result = code}));
}

// An unknown id and a wrong key get the same code. On null the refusal is already on its way, so
// callers just return.
Account* Server::admit(Session& session, uint64_t accountId, std::string_view sessionKey) {
    Account* account = accounts_.find(&Account::accountId, accountId);
    if (account && account->sessionKey == sessionKey) return account;
    refuse(session, kUnverified);
    return nullptr;
}

void Server::onLoginInfo(Session& session, const MSG_REQUEST_LOGININFO& request) {
    // The client repeats itself until it has the answer, and would start over on a second one.
    if (std::exchange(session.greeted, true)) return;
    if (const Account* account = admit(session, request.accountId, request.sessionKey.view())) {
        send(session, toWire(MSG_RESP_LOGININFO{.hasRole = account->hasRole, .gameServerId = kGameServerId}));
    }
}

void Server::onLoginServerLogin(Session& session, const MSG_CLIENT_LOGINTOL& request) {
    Account* account = admit(session, request.accountId, request.sessionKey.view());
    if (!account) return;
    // Replaces any earlier text, so only the latest login here opens the game server.
    account->checkOutText = makeSecret(sizeof(CheckOutText) - 1);
    send(session, toWire(MSG_RESP_LOGINTOL{
                      .port = port(Port::Game), .address = kLoopback, .checkOutText = account->checkOutText}));
}

void Server::onGameServerLogin(Session& session, const MSG_CLIENT_LOGINTOG& request) {
    // Set before any refusal, so that requests queued behind a refused login raise no complaint.
    session.greeted = true;
    if (faults_.refuseLogin != 0) return refuse(session, faults_.refuseLogin);
    Account* account = admit(session, request.accountId, request.sessionKey.view());
    if (!account) return;
    // Without the check for empty, a request with an empty text would match an account that has
    // not been through the login server.
    if (account->checkOutText.empty() || account->checkOutText != request.checkOutText.view()) {
        return refuse(session, kUnverified);
    }
    if (!account->hasRole) {
        if (request.registerFlag != 1) return refuse(session, kNoRole);
        account->hasRole = true;
        if (!request.registerName.view().empty()) account->world->player.role.name = request.registerName.view();
    }

    // An account has one session at a time. The others lose their account as well as their link,
    // or serve() could still hand the world's outbox to a closed link later in this pass. This
    // session is not among them, since receive() brings a login here only while it has no account.
    for (Session& other : sessions_) {
        if (other.account != account) continue;
        other.account = nullptr;
        other.link.close();
    }
    session.account = current_ = account;
    ++logins_;
    // What happened while the player was away is part of the state that the client asks for next.
    account->world->tick();
    // Otherwise records made while nobody was connected would follow the login's answer.
    account->world->takeOutbox();
    send(session, toWire(MSG_RESP_LOGINTOG{.playerId = Player::kId, .loginValue = logins_}));
}

void Server::onPlayerInfo(Session& session, const MSG_REQUEST_PLAYERINFO&) { session.account->world->sendStartUp(); }

void Server::onServerList(Session& session, const MSG_REQUEST_GAMESERVERLIST&) {
    constexpr uint8_t kListed = 3;  // all lead here
    MSG_RESP_GAMESERVERLIST list{};
    for (uint8_t number = kGameServerId; number < kListed; ++number) appendEntry(list, number);
    // Goes through the outbox and so keeps its place among the world's other answers.
    session.account->world->send(list);
}

void Server::onDeleteCharacter(Session& session, const MSG_REQUEST_DELETESERVER& request) {
    if (request.accountId != session.account->accountId) return complain("a player asks to delete another's character");
    // Has to come before startOver(), which destroys the old world along with its outbox.
    forwardOutbox(session);
    session.account->startOver(Profile::NewPlayer);
    send(session, toWire(MSG_RESP_DELETESERVER{}));
}

void Server::onEcho(Session& session, const Echo& request) {
    if (!session.account) return;
    session.account->world->tick();
    // Sends what the tick and earlier requests produced first, so the echo arrives behind it. The
    // echo itself goes straight to the output, past the faults and the traffic count.
    forwardOutbox(session);
    session.link.output += toWire(Echo{.number = request.number, .traffic = traffic_});
}

}  // namespace sandbox
