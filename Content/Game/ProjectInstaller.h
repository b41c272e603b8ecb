#pragma once

namespace Engine {
class Container;
}

namespace Content {

/// Binds all that outlives scenes: data assets, save records and services. GameOptions and the platform's services are
/// bound already.
void InstallProject(Engine::Container& project);

} // namespace Content
