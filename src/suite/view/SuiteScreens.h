#pragma once

// The screen class of every screen key: binds a factory to each key of JRVSuiteViewIdentity,
// once at start-up, before the controller builds its tables.
namespace SuiteScreens {
void bindAll();
// The number of keys bound by bindAll().
int boundCount();
}
