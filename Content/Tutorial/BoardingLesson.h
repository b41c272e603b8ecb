#pragma once

namespace Engine {
class Container;
}

namespace Content {

/// The scene "BoardingTutorial": its map, with the ships, the jetty and the lesson of Data/BoardingTutorial.json.
void BuildBoardingLesson(Engine::Container& container);

} // namespace Content
