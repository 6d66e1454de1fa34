#ifndef DAL_H
#define DAL_H
#ifdef __cplusplus
extern "C" {
#endif
int DalInit(void);
#ifdef __cplusplus
}
#endif
#endif
