/*
 * Shows the current weather with its text and picture, and sells a switch of it for `need` 魔丸.
 */
#include "growth/hero/panel_AstrologyPlatform.h"

#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "growth/hero/weather.h"

namespace yunxu {

YUNXU_COMPONENT(panel_AstrologyPlatform);

void panel_AstrologyPlatform::Initialize() {
  weatherImage = Find<Image>("weatherImage");
  information = Find<Text>("information/Viewport/Content/Text");
  held = Find<Text>("held");
  on_click(Find("switchButton"), [this] { SwitchWeather(); });
  Find<Text>("switchButton/title_button").set_text(fmt::format("魔丸*{}切换天象", need));
}

void panel_AstrologyPlatform::Show() {
  Base_Mono::Show();
  Init();
}

void panel_AstrologyPlatform::Init() {
  held.set_text(held_demon_pills());
  const std::optional<std::string> text = weather_information();
  // Without a text the earlier text and picture stay, though the held count above is already
  // updated.
  if (!text) return;
  information.set_text(*text);
  for (const auto& [name, buff] : SumSave::crt_player_buff.player_Buffs) {
    if (buff.kind != State_List::天气) continue;
    // A weather without a picture of its own shows the common one.
    const Sprite picture = Resources::sprite("icon/" + name);
    weatherImage.set_sprite(picture ? picture : Resources::sprite("ui/weather"));
    // The first weather buff found decides the picture.
    break;
  }
}

void panel_AstrologyPlatform::SwitchWeather() {
  NeedConsumables(currency_unit::魔丸, need);
  // A failed payment leaves before switch_weather. After a switch, Init reads the new weather and
  // the held count again.
  if (!RefreshConsumables()) return Alert_Dec::Show("魔丸不足");
  switch_weather();
  Alert_Dec::Show("切换成功");
  Init();
}

}  // namespace yunxu
