#pragma once
// Small helpers shared by many parts: time text, angles, transforms, random order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "framework/util/DateTime.h"

class Utils {
public:
    // Degrees counter-clockwise from +Y in (0, 360]: up 360, right 270, down 180, left 90.
    static float ToAngle(engine::Vector2 v);
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
    // "mm:ss", or "hh:mm:ss" from one hour on (hours unpadded from 10 hours).
    static std::string CalTime(double seconds);
    // The parsed date, or the current UTC time when the text is empty or does not parse.
    static DateTime StringToDateTime(std::string_view text);
    static std::string GetDateTimeUtcNow(std::string_view format = {});
    static std::string DateTimeToString(const DateTime& date, std::string_view format = {});
    static std::string Vector2ToString(engine::Vector2 v);
    static std::optional<engine::Vector2> StringToVector2(std::string_view text);

    static void ResetTransform(engine::Transform& t);
    static void CloneTransform(engine::Transform& t, const engine::Transform& source);
    static std::vector<engine::Transform*> GetAllChilds(const engine::Transform& t);
    static void SetLayerAllChild(engine::GameObject* obj, std::string_view layerName, bool alls);
    // With alls, renderers of the object and its descendants show only inside masks.
    static void SetVisibleAllchild(engine::GameObject* obj, bool alls);
    static void SetGlobalScale(engine::Transform& t, engine::Vector3 scale);
    static std::vector<int> RandomOrder(const std::vector<int>& list);

    static void GetPointPerpendicular(engine::Vector2 start, engine::Vector2 end, engine::Vector2 pos,
                                      engine::Vector2& perpendicular, engine::Vector2& foot);
    static bool Is2VectorSameDiraction(engine::Vector2 a, engine::Vector2 b);
    static engine::Vector2 CenterPointOfPoints(const std::vector<engine::GameObject*>* objects);
    // CSV export link of one spreadsheet tab; the host comes from the setting "SheetExportHost".
    static std::string GetGoogleSheetLink(std::string_view sheetId, std::string_view tabId);
};
