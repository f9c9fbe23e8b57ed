#include "sandbox/World.h"

namespace sandbox {

Player::Player(World& owner) : Area(owner) {}

void Player::sendRole() { world.send(role); }

void Player::sendResources() { world.send(resources); }

void Player::sendNameFlag() {}

void Player::sendDailyState() {}

bool Player::pay(Resource resource, int64_t price) {
    if (stockOf(resources, resource) < price) return false;
    reduceStock(resources, resource, price);
    return true;
}

}  // namespace sandbox
