/*
 * Builds the small level that the tests play and prepares the save for it. A level is spread over
 * three assets that refer to each other, so they are written together and before the game reads
 * them. A later WriteLevel replaces the earlier level as a whole.
 */
#include "screens/level/LevelFixture.h"

#include "screens/level/LevelProp.h"
#include "screens/popups/PortPopupUI.h"

namespace velmoria {

void LevelFixture::WriteLevel(std::string_view stripes, std::string_view layout,
                              std::string_view fields) {
    Json column;
    // Two entries per digit in ten equal columns make 20 pixels per stripe: "21" gives the column
    // 2, 2, 1, 1.
    for (const char colour : stripes)
        column.EditItems().insert(column.Items().end(), 2, colour - '0');
    Json picture;
    picture.Set("points", Json::Array(10, column));
    host.WriteAsset(PictureAddress, picture.Dump());
    host.WriteAsset("@Pelora/WeChat/configs/collectQPCfg.json",
                    R"({"1001": {"id": 1001, "type": 1, "pic": "stripes", "name": "条纹"}})");

    Json row = Json::Parse(R"({"id": 101, "next": 101, "reward": 1001, "times": 3,
                               "corresponding": 3, "line": 1, "list": 2})");
    row.Set("hezi", Json::Parse(layout));
    const Json changes = Json::Parse(fields);
    // Applied last, so a field given by the test wins over the defaults above, the layout
    // included.
    for (const auto& [key, value] : changes.Members()) row.Set(key, value);
    Json table;
    table.Set("101", row);
    host.WriteAsset("@Pelora/WeChat/configs/levelQPCfg.json", table.Dump());
}

void LevelFixture::SeedProps(int stock) {
    SeedSave([stock](UserRunData& save) {
        for (const LevelProp& prop : LevelProps) {
            // Without this mark the first tap on a prop opens its explanation instead of using it.
            save.sand.guideRecord.Set(prop.name, 1);
            save.sand.props.Set(prop.name, stock);
        }
    });
}

void LevelFixture::Answer(UIID popup, bool accepted) {
    WaitForView<PortPopupUI>(popup).Finish(accepted);
    WaitForClose(popup);
}

}  // namespace velmoria
