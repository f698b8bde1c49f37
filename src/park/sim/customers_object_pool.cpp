/*
 * Keeps idle objects in three deques and moves each between hidden and listed, or shown and handed
 * out. Start fills the deques; the Get methods take from the front and fall back to a fresh copy,
 * and the Return methods hide the object and append it. An object in use is in none of the deques,
 * so its user must hand it back once. Only figures are counted; coins and splashes share the
 * plainer path through Take and NewCopy.
 */
#include "park/sim/customers_object_pool.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "park/sim/sim_report.h"

namespace {

constexpr char kTag[] = "[CustomersObjectPool]";

}  // namespace

void CustomersObjectPool::Start() {
  customerPool.clear();
  coinPool.clear();
  splashesPool.clear();
  for (int i = 0; i < kInitialCount; ++i) {
    // NewCustomer hands figures over shown, so they are hidden here. A failed copy is skipped,
    // which leaves the pool shorter but lets the other kinds fill up.
    if (Customer* customer = NewCustomer()) {
      customerPool.emplace_back(customer);
      customer->gameObject()->SetActive(false);
    }
    for (auto [list, original] :
         {std::pair{&coinPool, &coinTemplate}, std::pair{&splashesPool, &splashesTemplate}}) {
      if (engine::GameObject* copy = NewCopy(*original)) {
        list->emplace_back(copy);
        copy->SetActive(false);
      }
    }
  }
}

// Entries whose object is gone are dropped until a live one turns up. A new figure needs no
// SetActive here, as NewCustomer has shown it already. Both counts rise only once a figure is
// certain, so a failed request changes neither.
Customer* CustomersObjectPool::GetCustomer() {
  Customer* customer = nullptr;
  while (!customer && !customerPool.empty()) {
    customer = customerPool.front().get();
    customerPool.pop_front();
  }
  if (customer) {
    customer->gameObject()->SetActive(true);
  } else {
    customer = NewCustomer();
  }
  if (!customer) {
    return nullptr;
  }
  _CurSpawnCount += 1;
  SimReport::CountCustomerSpawned();
  return customer;
}

// Expects a live figure that came from GetCustomer. Returning it twice would list it twice, and
// two later takers would then share one figure.
void CustomersObjectPool::ReturnToPool(Customer* customer) {
  _CurSpawnCount -= 1;
  customer->gameObject()->SetActive(false);
  customerPool.emplace_back(customer);
}

engine::GameObject* CustomersObjectPool::GetCoin() {
  return Take(coinPool, coinTemplate);
}

void CustomersObjectPool::ReturnCoinToPool(engine::GameObject* coin) {
  coin->SetActive(false);
  coinPool.emplace_back(coin);
}

engine::GameObject* CustomersObjectPool::GetSplash() {
  return Take(splashesPool, splashesTemplate);
}

void CustomersObjectPool::ReturnSplashToPool(engine::GameObject* splash) {
  splash->SetActive(false);
  splashesPool.emplace_back(splash);
}

// A new figure stands where the template stood, shown, with its agent off until the queue
// or a ride end puts it on the ground.
Customer* CustomersObjectPool::NewCustomer() {
  if (customerTemplates.empty()) {
    engine::Log::Error(kTag, "no customer templates");
    return nullptr;
  }
  int pick = engine::Random::Range(0, static_cast<int>(customerTemplates.size()));
  SimReport::CountCustomerLook(static_cast<size_t>(pick), customerTemplates.size());
  Customer* original = customerTemplates[pick].get();
  if (!original) {
    engine::Log::Error(kTag, "customer template {} is missing", pick);
    return nullptr;
  }
  Customer* customer = engine::Instantiate(*original, transform());
  customer->pool = this;
  customer->ActivateAgent(false);
  customer->gameObject()->SetActive(true);
  return customer;
}

engine::GameObject* CustomersObjectPool::NewCopy(const engine::Ref<engine::GameObject>& original) {
  if (!original) {
    engine::Log::Error(kTag, "a coin or splash template is missing");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*original, transform());
  copy->SetActive(true);
  return copy;
}

engine::GameObject* CustomersObjectPool::Take(std::deque<engine::Ref<engine::GameObject>>& idle,
                                              const engine::Ref<engine::GameObject>& original) {
  while (!idle.empty()) {
    engine::GameObject* object = idle.front().get();
    idle.pop_front();
    if (object) {
      object->SetActive(true);
      return object;
    }
  }
  return NewCopy(original);
}
