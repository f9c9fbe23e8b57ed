/*
 * Makes a new box for each call and passes it the id and name.
 */
#include "UI/Social/FriendPassAuth.h"

#include "Common/Diagnostics.h"

void FriendPassAuth::open(int playerId, std::string_view name) {
    engine::make<FriendPassAuth>()->setIDAndName(playerId, name);
}

void FriendPassAuth::setIDAndName(int, std::string_view) { notBuilt("FriendPassAuth::setIDAndName"); }
